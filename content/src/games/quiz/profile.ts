import { makeGameLayout } from '../../framework/GameLayout';
import type { GameProfileWith } from '../../framework/GameProfile';
import { questionScreen } from '../../framework/question/QuestionProfile';
import { SHARED_SCENES } from '../../framework/sharedScenes';
import { BookScene } from './BookScene';
import { HallScene } from './HallScene';
import { QuizHudScene } from './QuizHudScene';
import { RulesScene } from './RulesScene';
import { TrialScene } from './TrialScene';
import { BUTTON_LABEL_COLOR, GOLD_BUTTON, LABEL_OFFSET_Y, TITLE_COLOR } from './look';
import { COINS_PER_RIGHT, NEXT_TRIAL_LABEL, TRIALS } from './trials';
import { QUIZ_STORE } from './store';

/**
 * The Quiz game: six question trials for coins, a magic hall and a collection book. Its rules
 * screen, display, trials, hall and book are its own scenes; loading is the framework's.
 */
export const quizProfile: GameProfileWith<'quiz', 'question'> = {
  name: 'quiz',
  layout: makeGameLayout(1280),
  version: 'v1.0.3',
  physics: false,
  store: QUIZ_STORE,
  assets: { folder: './assets/game-assets/quiz/', images: [], animations: [] },
  loadingBar: { frameColor: 0x673019, barColor: 0xf8b82f, outlineColor: '#673019' },
  // The trials: the framework's question screen straight on the backdrop, six per visit; the
  // trial scene decides the button's label and what the last one does.
  question: questionScreen(
    {
      pointsForRight: COINS_PER_RIGHT,
      feedback: { right: `靈氣採集成功!金幣+${COINS_PER_RIGHT}`, wrong: '試煉失敗', rightIcon: 'icon_star' },
      confirm: {
        frame: GOLD_BUTTON,
        y: 1040,
        labelSize: 44,
        color: BUTTON_LABEL_COLOR,
        label: NEXT_TRIAL_LABEL,
        labelOffsetY: LABEL_OFFSET_Y,
      },
      clickGuard: 'row',
      panelWidth: 620,
      questionView: { height: 900, offsetY: 0, thumb: { color: 0xfed72b, alpha: 1 } },
      answerView: { height: 780, offsetY: -60, thumb: { color: 0xfed72b, alpha: 1 } },
      rowGap: 20,
      questionText: { fontSize: 40, color: '#fff' },
      optionText: { fontSize: 36, color: '#fff' },
      feedbackText: { fontSize: 36, color: TITLE_COLOR },
      optionFrames: { plain: 'ns_2', right: 'ns_3', wrong: 'ns_4', inset: 30 },
      scrollTrack: { color: 0x000000, alpha: 0.8 },
      questionsPerVisit: TRIALS,
    },
    // Not reached: the trial scene's last button opens the hall or the failed result.
    { kind: 'resumePlay' },
  ),
  scenes: {
    ...SHARED_SCENES,
    Menu: RulesScene,
    Main: HallScene,
    Hud: QuizHudScene,
    Quiz: TrialScene,
    Result: BookScene,
  },
};
