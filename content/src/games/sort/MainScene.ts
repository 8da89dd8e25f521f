import Phaser from 'phaser';
import type { GameContext } from '../../framework/GameContext';
import type { FocusHandle } from '../../framework/keys/FocusTarget';
import { SceneKey } from '../../framework/SceneKeys';
import { FRAGMENTS, POOL } from './board';
import { CrystalBall } from './CrystalBall';
import { CrystalFragment, type FragmentBoard } from './CrystalFragment';
import { SORT_STORE } from './store';

const GLOW = { key: 'effect', from: 0.7, to: 0.3, ms: 1800 };
const BALL_Y = 1100;
/** The balls stand this far left and right of the canvas centre. */
const BALL_SPREAD = 180;

/** The sorting play: a pulsing glow, two crystal balls and the sixteen fragments. */
export class MainScene extends Phaser.Scene implements FragmentBoard {
  blocks!: Phaser.GameObjects.Group;
  areaN!: CrystalBall;
  areaL!: CrystalBall;

  constructor(private readonly context: GameContext) {
    super({ key: SceneKey.Main });
  }

  create(): void {
    const { width, height } = this.scale.gameSize;
    const cX = width / 2;
    const glow = this.add.image(cX, height / 2, GLOW.key).setAlpha(GLOW.from);
    this.tweens.add({
      targets: glow,
      alpha: GLOW.to,
      duration: GLOW.ms,
      ease: 'Sine.easeInOut',
      yoyo: true,
      repeat: -1,
    });
    const store = this.context.storeOf(SORT_STORE);
    this.areaN = new CrystalBall(this, cX - BALL_SPREAD, BALL_Y, 'n', store);
    this.areaL = new CrystalBall(this, cX + BALL_SPREAD, BALL_Y, 'l', store);
    this.blocks = this.add.group();
    for (const spec of FRAGMENTS) {
      this.blocks.add(new CrystalFragment({ scene: this, spec, ...POOL, areaN: this.areaN, areaL: this.areaL }));
    }
    this.context.keys.declare(this, {
      targets: () => this.fragmentsInReadingOrder(),
      keys: [
        { keys: ['ArrowLeft', '1'], action: (focus) => this.drop(focus, this.areaN) },
        { keys: ['ArrowRight', '2'], action: (focus) => this.drop(focus, this.areaL) },
        // Put back where it lies, as a fragment let go away from both balls.
        { keys: ['Escape'], action: (focus) => focus.set(undefined) },
      ],
    });
  }

  /** Top to bottom, then left to right, as they lie now. */
  private fragmentsInReadingOrder(): CrystalFragment[] {
    const fragments = this.blocks.getChildren().filter((c): c is CrystalFragment => c instanceof CrystalFragment);
    return fragments.sort((a, b) => a.y - b.y || a.x - b.x);
  }

  /** The chosen fragment into `ball`; sorted wrong it stays chosen and is lifted again as it flies back. */
  private drop(focus: FocusHandle, ball: CrystalBall): void {
    const fragment = focus.current;
    if (!(fragment instanceof CrystalFragment)) return;
    fragment.dropInto(ball);
    if (fragment.active && focus.current === fragment) fragment.mark(true);
  }
}
