import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';

const FRAME: FrameOf<'catch'> = 'player_1';
const BODY_HEIGHT = 10;

/** The phone the player slides along the bottom; it catches with a thin strip along its top edge. */
export class PhoneSprite extends Phaser.Physics.Arcade.Sprite {
  declare body: Phaser.Physics.Arcade.Body;

  constructor(scene: Phaser.Scene, x: number, y: number) {
    super(scene, x, y, ATLAS_KEY, FRAME);
    scene.add.existing(this);
    scene.physics.add.existing(this);
    // Body offsets are measured from the picture's top-left corner.
    this.body.setSize(this.width, BODY_HEIGHT, false);
    this.body.setOffset(0, 0);
    this.body.setAllowGravity(false);
  }
}
