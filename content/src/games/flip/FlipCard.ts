import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import type { FocusTarget, TargetAccess } from '../../framework/keys/FocusTarget';
import { ATLAS_WORDS } from '../../../generated/atlasFrames';
import { putBackIntoInput, takeOutOfInput } from '../../framework/widgets/takeOutOfInput';
import { setPictureTint } from '../../framework/render/tint';
import type { PlayCard } from './CardGrid';
import { CardState, type CardView } from './CardState';
import type { CardData } from './deck';

/** Each half of a turn: the card narrows to nothing, shows its other side, widens again. */
const HALF_TURN_MS = 150;
const TURN_EASE = 'Sine.easeInOut';
/** A matched face is dimmed with this tint. */
const MATCHED_TINT = 0x727272;

type ClickHandler = (card: FlipCard) => void;

/**
 * One card on the board: a face and a back, turned over by narrowing and widening on the scene's
 * tweens. Enter or Space on the focused card is a release over it.
 */
export class FlipCard extends Phaser.GameObjects.Container implements PlayCard<FlipCard>, CardView, FocusTarget {
  readonly face: Phaser.GameObjects.Image;
  readonly back: Phaser.GameObjects.Image;
  private readonly flags = new CardState(this);
  private clickHandler?: ClickHandler;

  constructor(
    scene: Phaser.Scene,
    x: number,
    y: number,
    readonly cardData: CardData,
    backFrame: FrameOf<'flip'>,
    width: number,
    height: number,
  ) {
    super(scene, x, y);
    this.face = new Phaser.GameObjects.Image(scene, 0, 0, ATLAS_KEY, cardData.frame)
      .setDisplaySize(width, height)
      .setVisible(false);
    this.back = new Phaser.GameObjects.Image(scene, 0, 0, ATLAS_KEY, backFrame).setDisplaySize(width, height);
    this.add([this.face, this.back]);
    this.setSize(width, height);
    this.setTakesInput(true);
    // A release over the card counts wherever the press began.
    this.on(Phaser.Input.Events.GAMEOBJECT_POINTER_UP, this.onRelease);
    scene.add.existing(this);
  }

  get isOpen(): boolean {
    return this.flags.isOpen;
  }

  get isMatched(): boolean {
    return this.flags.isMatched;
  }

  get isFlipping(): boolean {
    return this.flags.isFlipping;
  }

  get object(): this {
    return this;
  }

  keyDown(): void {
    this.onRelease();
  }

  /** Said as a sighted player sees it: face down, its face's words, or those and paired. */
  access(): TargetAccess {
    const face = ATLAS_WORDS.flip[this.cardData.frame] ?? '';
    const name = !this.face.visible ? '未翻開的牌卡' : this.isMatched ? `${face}（已配對）` : face;
    return { role: 'cell', name };
  }

  /** The focus may rest on any card not yet paired, also while it turns. */
  focusable(): boolean {
    return !this.flags.isMatched;
  }

  setClickHandler(handler: ClickHandler | undefined): this {
    this.clickHandler = handler;
    return this;
  }

  open(): Promise<void> {
    return this.flags.open();
  }

  close(): Promise<void> {
    return this.flags.close();
  }

  setMatched(): void {
    this.flags.setMatched();
  }

  override destroy(fromScene?: boolean): void {
    this.off(Phaser.Input.Events.GAMEOBJECT_POINTER_UP, this.onRelease);
    this.clickHandler = undefined;
    super.destroy(fromScene);
  }

  async turn(toFace: boolean): Promise<void> {
    await this.tweenWidth(0);
    this.face.setVisible(toFace);
    this.back.setVisible(!toFace);
    await this.tweenWidth(1);
  }

  setTakesInput(on: boolean): void {
    if (on) putBackIntoInput(this, { useHandCursor: true });
    else takeOutOfInput(this);
  }

  dim(): void {
    setPictureTint(this.face, MATCHED_TINT);
  }

  private tweenWidth(scaleX: number): Promise<void> {
    return new Promise((resolve) => {
      this.scene.tweens.add({
        targets: this,
        scaleX,
        duration: HALF_TURN_MS,
        ease: TURN_EASE,
        onComplete: () => resolve(),
      });
    });
  }

  private readonly onRelease = (): void => {
    if (this.flags.takesClick) this.clickHandler?.(this);
  };
}
