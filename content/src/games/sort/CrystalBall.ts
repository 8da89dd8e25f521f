import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import type { Bounds, TaxKind } from './board';

/** Half the ball picture (310 x 352): the drop rectangle around the ball's position. */
const HALF_WIDTH = 155;
const HALF_HEIGHT = 176;
const LABEL_BELOW = 90;
const FEEDBACK_FROM = -140;
const FEEDBACK_TO = -240;
const FEEDBACK_MS = 1500;
const LIGHT_MS = 500;
const DROP_POINTS = 5;
const FEEDBACK: { readonly right: FrameOf<'sort'>; readonly wrong: FrameOf<'sort'> } = {
  right: 'tag_right',
  wrong: 'tag_wrong',
};

/** A crystal ball at the bottom of the board: a drop target that lights up and shows feedback. */
export class CrystalBall extends Phaser.GameObjects.Container implements Bounds {
  readonly kind: TaxKind;
  readonly minX: number;
  readonly maxX: number;
  readonly minY: number;
  readonly maxY: number;
  readonly ball: Phaser.GameObjects.Image;
  readonly feedback: Phaser.GameObjects.Image;
  private readonly restingFrame: FrameOf<'sort'>;
  private readonly litFrame: FrameOf<'sort'>;
  private switchOff?: Phaser.Time.TimerEvent;

  constructor(
    scene: Phaser.Scene,
    x: number,
    y: number,
    kind: TaxKind,
    private readonly store: GameDataStore<'point'>,
  ) {
    super(scene, x, y);
    this.kind = kind;
    const number = kind === 'n' ? 1 : 2;
    this.restingFrame = `ball_${number}_off`;
    this.litFrame = `ball_${number}_on`;
    this.minX = x - HALF_WIDTH;
    this.maxX = x + HALF_WIDTH;
    this.minY = y - HALF_HEIGHT;
    this.maxY = y + HALF_HEIGHT;

    this.ball = scene.make.image({ x: 0, y: 0, key: ATLAS_KEY, frame: this.restingFrame }, false);
    const labelFrame: FrameOf<'sort'> = `tag_${kind}`;
    const label = scene.make.image({ x: 0, y: LABEL_BELOW, key: ATLAS_KEY, frame: labelFrame }, false);
    this.feedback = scene.make.image({ x: 0, y: FEEDBACK_FROM, key: ATLAS_KEY, frame: FEEDBACK.right }, false).setAlpha(0);
    this.add([this.ball, label, this.feedback]);
    scene.add.existing(this);
  }

  /** Whether the ball shows its lit frame. */
  get lit(): boolean {
    return this.ball.frame.name === this.litFrame;
  }

  showRight(): void {
    this.light();
    this.store.addPoint(DROP_POINTS);
    this.playFeedback(FEEDBACK.right);
  }

  showWrong(): void {
    this.store.addPoint(-DROP_POINTS);
    this.playFeedback(FEEDBACK.wrong);
  }

  /** Lit until 500 ms after the latest right drop. */
  private light(): void {
    this.ball.setFrame(this.litFrame);
    this.switchOff?.remove(false);
    this.switchOff = this.scene.time.delayedCall(LIGHT_MS, () => {
      this.ball.setFrame(this.restingFrame);
      this.switchOff = undefined;
    });
  }

  /** Rises and fades from the start again on every drop. */
  private playFeedback(frame: FrameOf<'sort'>): void {
    const tag = this.feedback;
    tag.setAlpha(0).setFrame(frame);
    this.scene.tweens.killTweensOf(tag);
    this.scene.tweens.add({
      targets: tag,
      y: { from: FEEDBACK_FROM, to: FEEDBACK_TO },
      alpha: { from: 1, to: 0 },
      duration: FEEDBACK_MS,
      ease: 'Linear',
    });
  }
}
