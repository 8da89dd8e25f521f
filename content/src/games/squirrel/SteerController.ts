import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import type { SquirrelSprite } from './SquirrelSprite';
import { SteerPresses, type SteerDirection } from './SteerPresses';

/** Sideways speed in pixels per second of real time; the physics world moves the squirrel. */
const MOVE_SPEED = 300;
/** How far the squirrel's centre may go either side of the canvas centre. */
const REACH = 146;
const BUTTON_Y = 1000;
const BUTTON_INSET = 100;

/** Keyboard ids sit below every pointer id, so a key and a finger never share one. */
const KEYS: ReadonlyArray<{ code: number; id: number; direction: SteerDirection }> = [
  { code: Phaser.Input.Keyboard.KeyCodes.LEFT, id: -1, direction: 'left' },
  { code: Phaser.Input.Keyboard.KeyCodes.A, id: -2, direction: 'left' },
  { code: Phaser.Input.Keyboard.KeyCodes.RIGHT, id: -3, direction: 'right' },
  { code: Phaser.Input.Keyboard.KeyCodes.D, id: -4, direction: 'right' },
];

type PointerHandler = (pointer: Phaser.Input.Pointer) => void;

/**
 * Steers the squirrel with two on-screen buttons (two fingers at once) and the arrow or A/D
 * keys. The latest press still held decides the direction.
 */
export class SteerController {
  readonly presses = new SteerPresses();
  readonly moveSpeed = MOVE_SPEED;
  readonly minX: number;
  readonly maxX: number;
  readonly leftButton: Phaser.GameObjects.Image;
  readonly rightButton: Phaser.GameObjects.Image;
  private readonly keyHandlers: Array<{ key: Phaser.Input.Keyboard.Key; down: () => void; up: () => void }> = [];
  private readonly releasePointer: PointerHandler = (pointer) => this.presses.release(pointer.id);
  private destroyed = false;

  constructor(
    private readonly scene: Phaser.Scene,
    private readonly sprite: SquirrelSprite,
  ) {
    const { width, height } = scene.scale.gameSize;
    this.minX = width / 2 - REACH;
    this.maxX = width / 2 + REACH;
    // The physics world stops the body at the same limits, so the centre never overshoots
    // by a step's movement before the clamp below sees it.
    const half = sprite.body.width / 2;
    sprite.body.setBoundsRectangle(new Phaser.Geom.Rectangle(this.minX - half, 0, this.maxX - this.minX + 2 * half, height));
    sprite.body.setCollideWorldBounds(true);

    scene.input.addPointer(1);
    this.leftButton = this.addButton(BUTTON_INSET, 'ctrl_left', 'left');
    this.rightButton = this.addButton(width - BUTTON_INSET, 'ctrl_right', 'right');
    scene.input.on(Phaser.Input.Events.POINTER_UP, this.releasePointer);
    scene.input.on(Phaser.Input.Events.POINTER_UP_OUTSIDE, this.releasePointer);

    const keyboard = scene.input.keyboard;
    if (keyboard) {
      for (const { code, id, direction } of KEYS) {
        const key = keyboard.addKey(code);
        const down = () => this.presses.press(id, direction);
        const up = () => this.presses.release(id);
        key.on(Phaser.Input.Keyboard.Events.DOWN, down);
        key.on(Phaser.Input.Keyboard.Events.UP, up);
        this.keyHandlers.push({ key, down, up });
      }
    }

    scene.events.on(Phaser.Scenes.Events.PAUSE, this.reset);
    scene.events.on(Phaser.Scenes.Events.SLEEP, this.reset);
    // A window that loses focus never reports the releases that happen meanwhile.
    scene.game.events.on(Phaser.Core.Events.BLUR, this.reset);
    // The shutdown signal can come twice; the listener removes itself when it first runs.
    scene.events.on(Phaser.Scenes.Events.SHUTDOWN, this.destroy);
  }

  /** Nothing held, no sideways movement. */
  readonly reset = (): void => {
    this.presses.clear();
    this.sprite.body?.setVelocityX(0);
  };

  update(): void {
    const direction = this.presses.direction();
    const body = this.sprite.body;
    body.setVelocityX(direction === 'left' ? -this.moveSpeed : direction === 'right' ? this.moveSpeed : 0);
    if (this.sprite.x < this.minX) {
      this.sprite.x = this.minX;
      body.setVelocityX(0);
    } else if (this.sprite.x > this.maxX) {
      this.sprite.x = this.maxX;
      body.setVelocityX(0);
    }
  }

  readonly destroy = (): void => {
    if (this.destroyed) return;
    this.destroyed = true;
    this.reset();
    this.scene.input.off(Phaser.Input.Events.POINTER_UP, this.releasePointer);
    this.scene.input.off(Phaser.Input.Events.POINTER_UP_OUTSIDE, this.releasePointer);
    for (const { key, down, up } of this.keyHandlers) {
      key.off(Phaser.Input.Keyboard.Events.DOWN, down);
      key.off(Phaser.Input.Keyboard.Events.UP, up);
    }
    this.scene.events.off(Phaser.Scenes.Events.PAUSE, this.reset);
    this.scene.events.off(Phaser.Scenes.Events.SLEEP, this.reset);
    this.scene.game.events.off(Phaser.Core.Events.BLUR, this.reset);
    this.scene.events.off(Phaser.Scenes.Events.SHUTDOWN, this.destroy);
  };

  /** A steering button: no visual feedback; a finger sliding off it lets go of its press. */
  private addButton(x: number, frame: FrameOf<'squirrel'>, direction: SteerDirection): Phaser.GameObjects.Image {
    const button = this.scene.add.image(x, BUTTON_Y, ATLAS_KEY, frame).setInteractive();
    button.on(Phaser.Input.Events.GAMEOBJECT_POINTER_DOWN, (pointer: Phaser.Input.Pointer) =>
      this.presses.press(pointer.id, direction),
    );
    button.on(Phaser.Input.Events.GAMEOBJECT_POINTER_UP, this.releasePointer);
    button.on(Phaser.Input.Events.GAMEOBJECT_POINTER_OUT, this.releasePointer);
    return button;
  }
}
