import Phaser from 'phaser';
import type { PhoneSprite } from './PhoneSprite';

/** How far the phone's centre may go either side of the canvas centre. */
const REACH = 290;

/**
 * Drags the phone sideways. The phone keeps its offset from the finger instead of jumping
 * under it; a pointer leaving the canvas, a release anywhere or a paused scene ends the drag.
 */
export class DragController {
  minX: number;
  maxX: number;
  dragging = false;
  grabOffset = 0;
  private readonly input: Phaser.Input.InputPlugin;
  private destroyed = false;

  constructor(
    private readonly scene: Phaser.Scene,
    private readonly sprite: PhoneSprite,
  ) {
    const { width } = scene.scale.gameSize;
    this.minX = width / 2 - REACH;
    this.maxX = width / 2 + REACH;
    this.input = scene.input;
    sprite.setInteractive({ useHandCursor: true });
    sprite.on(Phaser.Input.Events.GAMEOBJECT_POINTER_DOWN, this.onGrab);
    this.input.on(Phaser.Input.Events.POINTER_MOVE, this.onMove);
    this.input.on(Phaser.Input.Events.POINTER_UP, this.reset);
    this.input.on(Phaser.Input.Events.POINTER_UP_OUTSIDE, this.reset);
    this.input.on(Phaser.Input.Events.GAME_OUT, this.reset);
    scene.events.on(Phaser.Scenes.Events.PAUSE, this.reset);
    scene.events.on(Phaser.Scenes.Events.SLEEP, this.reset);
    // The shutdown signal can come twice; the listener removes itself when it first runs.
    scene.events.on(Phaser.Scenes.Events.SHUTDOWN, this.destroy);
  }

  /** Lets go: not dragging, no sideways movement. */
  readonly reset = (): void => {
    this.dragging = false;
    this.sprite.body?.setVelocityX(0);
  };

  update(): void {
    this.sprite.body.setVelocityX(0);
    this.sprite.x = Phaser.Math.Clamp(this.sprite.x, this.minX, this.maxX);
  }

  readonly destroy = (): void => {
    if (this.destroyed) return;
    this.destroyed = true;
    this.reset();
    this.sprite.off(Phaser.Input.Events.GAMEOBJECT_POINTER_DOWN, this.onGrab);
    this.input.off(Phaser.Input.Events.POINTER_MOVE, this.onMove);
    this.input.off(Phaser.Input.Events.POINTER_UP, this.reset);
    this.input.off(Phaser.Input.Events.POINTER_UP_OUTSIDE, this.reset);
    this.input.off(Phaser.Input.Events.GAME_OUT, this.reset);
    this.scene.events.off(Phaser.Scenes.Events.PAUSE, this.reset);
    this.scene.events.off(Phaser.Scenes.Events.SLEEP, this.reset);
    this.scene.events.off(Phaser.Scenes.Events.SHUTDOWN, this.destroy);
  };

  private readonly onGrab = (pointer: Phaser.Input.Pointer): void => {
    this.dragging = true;
    this.grabOffset = this.sprite.x - pointer.x;
    this.sprite.body.setVelocityX(0);
  };

  private readonly onMove = (pointer: Phaser.Input.Pointer): void => {
    if (!this.dragging) return;
    const { width, height } = this.scene.scale.gameSize;
    if (pointer.x < 0 || pointer.x > width || pointer.y < 0 || pointer.y > height) {
      this.reset();
      return;
    }
    this.sprite.x = Phaser.Math.Clamp(pointer.x + this.grabOffset, this.minX, this.maxX);
  };
}
