import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import { clearPictureTint, setPictureTint } from '../../framework/render/tint';
import { sceneClock } from './sceneClock';
import { TimedState, type SquirrelState } from './TimedState';

const FRAME: FrameOf<'squirrel'> = 'sprite_role_1_1';
const RUN_ANIMATION = 'run';
/** The body covers the head and back, measured from the picture's top-left corner. */
const BODY = { width: 60, height: 120, offsetX: 14, offsetY: 10 };

const HURT = { colours: [0xff0000], ms: 500 };
const SLOW = { colours: [0xad2f8c] };
const INVINCIBLE = { colours: [0xf5eb00, 0x62c4db], ms: 1500 };

/**
 * The climbing squirrel: it only moves sideways, and has one timed state at a time ("hurt",
 * "slow" or "invincible", each blinking its tint), a newer state cutting the older one short.
 * Its `state` is the game object's own state field.
 */
export class SquirrelSprite extends Phaser.Physics.Arcade.Sprite {
  declare body: Phaser.Physics.Arcade.Body;
  private readonly timed: TimedState;

  constructor(scene: Phaser.Scene, x: number, y: number) {
    super(scene, x, y, ATLAS_KEY, FRAME);
    scene.add.existing(this);
    scene.physics.add.existing(this);
    this.body.setSize(BODY.width, BODY.height, false);
    this.body.setOffset(BODY.offsetX, BODY.offsetY);
    this.body.setAllowGravity(false);
    this.timed = new TimedState(sceneClock(scene), this, {
      set: (colour) => setPictureTint(this, colour),
      clear: () => clearPictureTint(this),
    });
    this.play(RUN_ANIMATION);
  }

  get stateToken(): number {
    return this.timed.stateToken;
  }

  get blinkTimer(): unknown {
    return this.timed.blinkTimer;
  }

  hurt(duration = HURT.ms): void {
    this.timed.change('hurt', HURT.colours, duration);
  }

  slow(duration: number): void {
    this.timed.change('slow', SLOW.colours, duration);
  }

  invincible(duration = INVINCIBLE.ms): void {
    this.timed.change('invincible', INVINCIBLE.colours, duration);
  }

  getState(): SquirrelState {
    return this.state as SquirrelState;
  }
}
