import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import type { GameContext } from '../../framework/GameContext';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { Button } from '../../framework/widgets/Button';
import {
  addBackdrop,
  addBoldText,
  addButton,
  addTitle,
  BUTTON_LABEL_COLOR,
  GOLD_BUTTON,
  IDLE_BUTTON,
  IDLE_LABEL_COLOR,
} from './look';
import { PrizeDrawer } from './PrizeDrawer';
import { BOOK_SLOTS } from './prizes';
import { isHudLink, type HallLink } from './sceneLinks';
import { RevealWindow } from './RevealWindow';
import { QUIZ_STORE } from './store';
import { SUMMON_COST } from './trials';

const CENTRE_X = 360;
const TITLE = { y: 240, text: '遊戲說明' };
type Frame = FrameOf<'quiz'>;

const GLOW = { frame: 'v_effect_1' satisfies Frame, y: 490, alpha: 0.44, toAlpha: 0.66, ms: 1200 };
const VORTEX = { frame: 'v_body' satisfies Frame, y: 490, turnMs: 24000, pulseScale: 1.05, pulseMs: 1200 };
const SPARKS = {
  frame: 'v_effect_2' satisfies Frame,
  y: 590,
  everyMs: 120,
  lifeMs: 2500,
  spreadX: 125,
  riseMin: 50,
  riseMax: 140,
  driftX: 20,
  scaleEnd: 0.05,
  /** Share of its life over which a spark fades in; it fades out over the rest. */
  fadeIn: 0.3,
};
const SPIN_UP = { rate: 200, ms: 300 };
const FLASH_MS = 250;
/** After a reveal opens, the buttons show what comes next. */
const SETTLE_MS = 250;
const SUMMON = { y: 770, label: '召喚祕寶(100     )', labelSize: 32, coin: 'icon_coin_2' satisfies Frame, coinDx: 94 };
const BOOK = { y: 890, label: '前往圖鑑結算', labelSize: 32 };
const HINT = { y: 1020, text: '(點擊召喚祕寶，隨機抽出祕寶)', size: 32, color: '#65a5c2' };

/** A spark's opacity over its life t in 0..1: in linearly, then out linearly. */
export function sparkAlpha(t: number): number {
  return t < SPARKS.fadeIn ? t / SPARKS.fadeIn : (1 - t) / (1 - SPARKS.fadeIn);
}

/**
 * "Main" of the Quiz game: the backdrop during the trials, then the magic hall, where each
 * 100 coins summon one treasure with a spin of the vortex, a flash and a reveal window.
 */
export class HallScene extends Phaser.Scene implements HallLink {
  store!: GameDataStore<keyof typeof QUIZ_STORE>;
  drawer!: PrizeDrawer;
  summonButton?: Button;
  bookButton?: Button;
  vortex?: Phaser.GameObjects.Image;
  reveal?: RevealWindow;
  private turn?: Phaser.Tweens.Tween;
  private spinUp?: Phaser.Tweens.Tween;
  /** Everything the hall added, removed together when the player leaves for the book. */
  private hallObjects: Phaser.GameObjects.GameObject[] = [];

  constructor(private readonly context: GameContext) {
    super({ key: SceneKey.Main });
  }

  create(): void {
    this.store = this.context.storeOf(QUIZ_STORE);
    this.drawer = new PrizeDrawer(this.context.entries, this.store);
    this.summonButton = undefined;
    this.bookButton = undefined;
    this.vortex = undefined;
    this.reveal = undefined;
    this.turn = undefined;
    this.spinUp = undefined;
    this.hallObjects = [];
    addBackdrop(this);
    // The reveal's zone takes every press meant for the hall, so its "確定" is then all a key reaches.
    this.context.keys.declare(this, {
      targets: () => (this.reveal ? [this.reveal.confirm] : [this.summonButton, this.bookButton].flatMap((b) => b ?? [])),
      autofocus: true,
    });
  }

  /** Opens the hall over the backdrop. */
  createRedeem(): void {
    const title = addTitle(this, TITLE.y, TITLE.text);
    const glow = this.add.image(CENTRE_X, GLOW.y, ATLAS_KEY, GLOW.frame).setAlpha(GLOW.alpha);
    this.tweens.add({
      targets: glow,
      alpha: GLOW.toAlpha,
      duration: GLOW.ms,
      ease: 'Sine.easeInOut',
      yoyo: true,
      repeat: -1,
    });
    const sparks = this.add.particles(CENTRE_X, SPARKS.y, ATLAS_KEY, {
      frame: SPARKS.frame,
      frequency: SPARKS.everyMs,
      lifespan: SPARKS.lifeMs,
      x: { min: -SPARKS.spreadX, max: SPARKS.spreadX },
      speedY: { min: -SPARKS.riseMax, max: -SPARKS.riseMin },
      speedX: { min: -SPARKS.driftX, max: SPARKS.driftX },
      gravityY: 0,
      rotate: 0,
      scale: { start: 1, end: SPARKS.scaleEnd },
      alpha: { start: 0, end: 1, ease: sparkAlpha },
    });
    const vortex = this.add.image(CENTRE_X, VORTEX.y, ATLAS_KEY, VORTEX.frame);
    this.vortex = vortex;
    this.turn = this.tweens.add({
      targets: vortex,
      angle: { from: 0, to: 360 },
      duration: VORTEX.turnMs,
      ease: 'Linear',
      repeat: -1,
    });
    this.tweens.add({
      targets: vortex,
      scale: VORTEX.pulseScale,
      duration: VORTEX.pulseMs,
      ease: 'Sine.easeInOut',
      yoyo: true,
      repeat: -1,
    });

    this.summonButton = addButton(
      this,
      CENTRE_X,
      SUMMON.y,
      GOLD_BUTTON,
      SUMMON.labelSize,
      BUTTON_LABEL_COLOR,
      SUMMON.label,
    ).onClick(() => this.summon());
    // The small coin fills the gap the spaces leave in the label.
    this.summonButton.add(this.add.image(SUMMON.coinDx, 0, ATLAS_KEY, SUMMON.coin));
    // No action until the coins run out.
    this.bookButton = addButton(this, CENTRE_X, BOOK.y, IDLE_BUTTON, BOOK.labelSize, IDLE_LABEL_COLOR, BOOK.label);
    const hint = addBoldText(this, CENTRE_X, HINT.y, HINT.text, HINT.size, HINT.color);

    this.hallObjects = [title, glow, sparks, vortex, this.summonButton, this.bookButton, hint];
  }

  /** One summon's reveal: draws a treasure and opens its window over the hall. */
  draw(): void {
    const prize = this.drawer.draw();
    if (!prize) return;
    this.reveal?.destroy();
    this.reveal = new RevealWindow(this, prize, this.drawnCount() === BOOK_SLOTS, () => {
      this.reveal = undefined;
    });
  }

  private summon(): void {
    if (this.coins() < SUMMON_COST || this.drawnCount() >= BOOK_SLOTS) return;
    this.store.addPoint(-SUMMON_COST);
    this.spinUpVortex(() => {
      this.cameras.main.flash(FLASH_MS, 255, 255, 255);
      this.draw();
      this.time.delayedCall(SETTLE_MS, () => this.settleButtons());
    });
  }

  /** The vortex turns up to 200 times its rate and back, then `onEnd`. */
  private spinUpVortex(onEnd: () => void): void {
    this.spinUp?.stop();
    const turn = this.turn;
    if (!turn) {
      onEnd();
      return;
    }
    this.spinUp = this.tweens.add({
      targets: turn,
      timeScale: SPIN_UP.rate,
      duration: SPIN_UP.ms,
      ease: 'Sine.easeOut',
      yoyo: true,
      onComplete: () => {
        turn.timeScale = 1;
        this.spinUp = undefined;
        onEnd();
      },
    });
  }

  /** With coins left the summon button takes a press again; without, the book button does. */
  private settleButtons(): void {
    const summon = this.summonButton;
    const book = this.bookButton;
    if (!summon || !book) return;
    if (this.coins() >= SUMMON_COST) {
      summon.enable();
      return;
    }
    (summon.image as Phaser.GameObjects.Image).setFrame(IDLE_BUTTON);
    summon.text?.setColor(IDLE_LABEL_COLOR);
    summon.disable();
    (book.image as Phaser.GameObjects.Image).setFrame(GOLD_BUTTON);
    book.text?.setColor(BUTTON_LABEL_COLOR);
    book.onClick(() => this.leaveHall());
  }

  private leaveHall(): void {
    for (const object of this.hallObjects) {
      this.tweens.killTweensOf(object);
      object.destroy();
    }
    this.hallObjects = [];
    this.summonButton = undefined;
    this.bookButton = undefined;
    this.vortex = undefined;
    this.turn = undefined;
    this.context.scene(SceneKey.Hud, isHudLink).toBook();
  }

  private coins(): number {
    return this.store.get('point');
  }

  private drawnCount(): number {
    return this.drawer.drawn.count;
  }
}
