import Phaser from 'phaser';
import { GAME_FONTS } from '../GameLayout';
import type { FocusTarget } from '../keys/FocusTarget';
import { addMarkupText, colorText, type MarkupText } from './markupText';
import { addNineSlicePicture, type NineSlicePicture } from './nineSlicePicture';
import { putBackIntoInput, takeOutOfInput } from './takeOutOfInput';

const PRESS_OFFSET = 3;
const CLICK_GUARD_MS = 200;
/** The release animation takes half the click guard, then the click fires. */
const RELEASE_MS = CLICK_GUARD_MS / 2;
const DEFAULT_LABEL_OFFSET_Y = -7;

export interface ButtonOptions {
  /** Where the label sits relative to the button's centre (the Quiz game centres it). */
  labelOffsetY?: number;
}

/**
 * A pressable picture with an optional label. A click fires once, after the release
 * animation, and leaves the button disabled until its screen enables it again. Enter or Space
 * on the focused button presses it the same way: down as the pointer goes down, the click as
 * it comes up.
 */
export class Button extends Phaser.GameObjects.Container implements FocusTarget {
  readonly oriY: number;
  image?: Phaser.GameObjects.Image | NineSlicePicture;
  text?: MarkupText;
  private pressed = false;
  private lastClickTime = 0;
  private hasPressHandler = false;
  private clickCallback?: () => void;
  private readonly labelOffsetY: number;

  constructor(scene: Phaser.Scene, x: number, y: number, options: ButtonOptions = {}) {
    super(scene, x, y);
    this.oriY = y;
    this.labelOffsetY = options.labelOffsetY ?? DEFAULT_LABEL_OFFSET_Y;
    scene.add.existing(this);
  }

  setImage(texture: string, frame?: string | number): this {
    return this.setPicture(this.scene.add.image(0, 0, texture, frame));
  }

  setNineSlice(
    texture: string,
    frame: string | number | undefined,
    width: number,
    height: number,
    left: number,
    right: number,
    top: number,
    bottom: number,
  ): this {
    return this.setPicture(
      addNineSlicePicture(this.scene, 0, 0, texture, frame, width, height, left, right, top, bottom),
    );
  }

  setLabel(fontSize: number, color: number | string, text: string): this {
    return this.setText(`[b]${text}[/b]`, fontSize, color);
  }

  setStrokeLabel(
    fontSize: number,
    color: number | string,
    text: string,
    strokeColor: number | string,
    strokeWidth: number,
  ): this {
    return this.setText(`[b][stroke]${text}[/stroke][/b]`, fontSize, color, {
      stroke: colorText(strokeColor),
      strokeThickness: strokeWidth,
    });
  }

  onClick(callback: () => void): this {
    this.makeClickable();
    this.clickCallback = callback;
    this.on(Phaser.Input.Events.GAMEOBJECT_POINTER_DOWN, () => {
      if (this.takesPress()) this.press();
    });
    this.on(Phaser.Input.Events.GAMEOBJECT_POINTER_OUT, () => {
      if (this.pressed) this.release();
    });
    this.on(Phaser.Input.Events.GAMEOBJECT_POINTER_UP, (pointer: Phaser.Input.Pointer) => {
      if (this.pressed && this.getBounds().contains(pointer.x, pointer.y)) this.accept();
    });
    return this;
  }

  get object(): this {
    return this;
  }

  keyDown(): void {
    if (this.clickCallback && this.takesPress()) this.press();
  }

  keyUp(): void {
    if (this.pressed && this.clickCallback) this.accept();
  }

  keyCancel(): void {
    if (this.pressed) this.release();
  }

  onPress(callback: () => void): this {
    this.makeClickable();
    this.hasPressHandler = true;
    this.on(Phaser.Input.Events.GAMEOBJECT_POINTER_DOWN, () => {
      this.press();
      callback();
    });
    return this;
  }

  onRelease(callback: () => void): this {
    if (!this.hasPressHandler) {
      throw new Error('onRelease must be called after onPress, otherwise it has no effect.');
    }
    const handler = () => {
      this.release();
      callback();
    };
    this.on(Phaser.Input.Events.GAMEOBJECT_POINTER_UP, handler);
    this.on(Phaser.Input.Events.GAMEOBJECT_POINTER_OUT, handler);
    return this;
  }

  enable(): this {
    if (this.input) putBackIntoInput(this);
    return this;
  }

  disable(): this {
    takeOutOfInput(this);
    return this;
  }

  private setPicture(picture: Phaser.GameObjects.Image | NineSlicePicture): this {
    this.addAt(picture, 0);
    this.image = picture;
    this.setSize(picture.width, picture.height);
    // Keep the hit area in step with the new size.
    if (this.input?.hitArea instanceof Phaser.Geom.Rectangle) this.input.hitArea.setSize(picture.width, picture.height);
    return this;
  }

  private setText(
    markup: string,
    fontSize: number,
    color: number | string,
    extra: Record<string, unknown> = {},
  ): this {
    this.text?.destroy();
    const label = addMarkupText(this.scene, 0, this.labelOffsetY, markup, {
      fontFamily: GAME_FONTS.tw,
      fontSize: `${fontSize}px`,
      color: colorText(color),
      ...extra,
    });
    label.setOrigin(0.5);
    this.add(label);
    this.text = label;
    return this;
  }

  private makeClickable(): void {
    if (!this.input) this.setInteractive({ useHandCursor: true });
  }

  /** Not within the click guard of the last accepted click, and taking input. */
  private takesPress(): boolean {
    if (this.scene.time.now - this.lastClickTime < CLICK_GUARD_MS && this.lastClickTime > 0) return false;
    return this.input?.enabled === true;
  }

  /** The click counts: the button springs back, goes out of input, then fires. */
  private accept(): void {
    const callback = this.clickCallback;
    this.lastClickTime = this.scene.time.now;
    this.disable();
    this.scene.tweens.killTweensOf(this);
    this.scene.tweens.add({
      targets: this,
      y: this.oriY,
      duration: RELEASE_MS,
      ease: 'Linear',
      onComplete: () => {
        this.pressed = false;
        callback?.();
      },
    });
  }

  private press(): void {
    this.pressed = true;
    this.y = this.oriY + PRESS_OFFSET;
  }

  private release(): void {
    this.pressed = false;
    this.y = this.oriY;
  }
}
