import Phaser from 'phaser';
import type { GameContext } from '../../framework/GameContext';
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
  }
}
