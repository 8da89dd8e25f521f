import { SceneKey } from '../../framework/SceneKeys';
import { QuestionScene } from '../../framework/question/QuestionScene';
import { isHudLink } from './sceneLinks';
import { QUIZ_STORE } from './store';
import { NEXT_TRIAL_LABEL, TO_HALL_LABEL, TRIALS } from './trials';

/**
 * "Quiz" of the Quiz game: six trials in a row on the framework's question screen. Each answer
 * counts as a trial; after the sixth the Hud decides between the hall and the failed result.
 */
export class TrialScene extends QuestionScene {
  /** Decided while the answer view is built, before this trial is counted. */
  protected override confirmLabel(): string {
    const counted = this.context.storeOf(QUIZ_STORE).get('quizCount');
    return counted === TRIALS - 1 ? TO_HALL_LABEL : NEXT_TRIAL_LABEL;
  }

  protected override afterAnswer(): void {
    this.context.storeOf(QUIZ_STORE).addQuizCount(1);
  }

  protected override finishVisit(): void {
    this.context.scene(SceneKey.Hud, isHudLink).toRedeem();
    this.scene.stop();
  }
}
