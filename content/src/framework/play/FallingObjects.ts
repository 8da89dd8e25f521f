import Phaser from 'phaser';
import { ATLAS_KEY } from '../atlas';
import { GAME_FONTS } from '../GameLayout';
import { clearPictureTint } from '../render/tint';
import { DropSchedule, type DropScheduleOptions } from '../rules/DropSchedule';
import { randomInt, type RandomSource } from '../rules/random';
import { drawWeighted } from '../rules/weightedDraw';
import { addMarkupText } from '../widgets/markupText';

/** One kind of falling object: its picture and its share of the weighted draw. */
export interface FallingKind {
  readonly frame: string;
  readonly weight: number;
}

/** How a game's objects fall. */
export interface FallingLook {
  /** Objects in play at most; a spawn that finds the pool full is skipped. */
  readonly poolSize: number;
  readonly gaps: DropScheduleOptions;
  /** Objects land at a whole x within this far either side of the canvas centre. */
  readonly spawnReach: number;
  /** The square body, centred on the picture. */
  readonly bodySize: number;
}

/** The speed a falling play runs at, in pixels per step: added to the store's `speed` as it starts. */
export const PLAY_SPEED = 6;

/** A pool member: falling (body enabled), knocked (body off, tweened away) or free. */
export type FallingItem = Phaser.Physics.Arcade.Image & { body: Phaser.Physics.Arcade.Body };

/** What catches the objects: an arcade body that moves sideways. */
export type Catcher = Phaser.GameObjects.Sprite & { body: Phaser.Physics.Arcade.Body };

/** What a touch does, decided by the game; the objects offer the knock-away, free and label. */
export type TouchEffect<K extends FallingKind> = (kind: K, item: FallingItem, objects: FallingObjects<K>) => void;

/** A picture shown left of a label's amount. */
export interface LabelPicture {
  readonly frame: string;
  readonly scale: number;
}

const SPAWN_Y = -100;
/** Objects are freed once they are this far below the canvas. */
const FREE_BELOW = 100;
const KIND_KEY = 'fallingKind';

const KNOCK = { outMs: 200, outDx: 50, outDy: -25, driftMs: 500, driftDx: 25, driftDy: 300 };

const LABEL = {
  dy: -150,
  rise: 50,
  ms: 1000,
  /** Label pictures are drawn above everything else of the play. */
  pictureDepth: 9,
  size: 64,
  color: '#fff',
  stroke: '#4a2a27',
  strokeThickness: 10,
};

/**
 * Objects falling down the play from a fixed pool, spaced by fall distance: each step moves them
 * down by the speed and frees those below the canvas; a touch of the catcher's body runs the
 * game's effect for the object's kind, at most once per object.
 */
export class FallingObjects<K extends FallingKind> {
  readonly pool: Phaser.Physics.Arcade.Group;
  readonly schedule: DropSchedule;

  constructor(
    private readonly scene: Phaser.Scene,
    private readonly catcher: Catcher,
    private readonly kinds: readonly K[],
    private readonly look: FallingLook,
    private readonly onTouch: TouchEffect<K>,
    /** Draws the kinds and the places; tests may replace it for a scripted draw. */
    public random: RandomSource = Math.random,
  ) {
    this.schedule = new DropSchedule(random, look.gaps);
    this.pool = scene.physics.add.group({
      classType: Phaser.Physics.Arcade.Image,
      maxSize: look.poolSize,
      runChildUpdate: false,
    });
    scene.physics.add.overlap(catcher, this.pool, (_catcher, item) => {
      if (isFallingItem(item)) this.touch(item);
    });
  }

  /** One step: spawn when the fall distance says so, then move every object in play down. */
  update(_delta: number, speed: number): void {
    if (this.schedule.advance(speed)) this.spawn();
    const limit = this.scene.scale.gameSize.height + FREE_BELOW;
    for (const item of this.items()) {
      if (!item.active) continue;
      item.y += speed;
      if (item.y > limit) this.free(item);
    }
  }

  /** Knocks the object away from the catcher's side: up and out, then down as it fades, then free. */
  knockAway(item: FallingItem): void {
    item.disableBody(false, false);
    const tweens = this.scene.tweens;
    tweens.killTweensOf(item);
    const side = () => (item.x > this.catcher.x ? 1 : -1);
    tweens.add({
      targets: item,
      x: item.x + side() * KNOCK.outDx,
      y: item.y + KNOCK.outDy,
      duration: KNOCK.outMs,
      ease: 'Quad.easeOut',
      onComplete: () => {
        // The side is decided afresh: the catcher may have moved past the object meanwhile.
        tweens.add({
          targets: item,
          x: item.x + side() * KNOCK.driftDx,
          y: item.y + KNOCK.driftDy,
          alpha: 0,
          duration: KNOCK.driftMs,
          ease: 'Quad.easeIn',
          onComplete: () => this.free(item, false),
        });
      },
    });
  }

  /** Back to the pool: inactive, invisible, body off, scale and alpha 1, no tint. */
  free(item: FallingItem, stopTweens = true): void {
    if (stopTweens) this.scene.tweens.killTweensOf(item);
    item.disableBody(true, true);
    clearPictureTint(item.setScale(1).setAlpha(1));
  }

  /**
   * A signed amount rising from above the catcher, starting on its centre line, with a picture
   * ending on that line if given.
   */
  showLabel(amount: number, picture?: LabelPicture): void {
    const x = this.catcher.x;
    const y = this.catcher.y + LABEL.dy;
    const sign = amount > 0 ? '+' : '';
    const text = addMarkupText(this.scene, x, y, `[b][stroke]${sign}${amount}[/stroke][/b]`, {
      fontFamily: GAME_FONTS.tw,
      fontSize: `${LABEL.size}px`,
      color: LABEL.color,
      stroke: LABEL.stroke,
      strokeThickness: LABEL.strokeThickness,
    }).setOrigin(0, 0.5);
    const shown: Phaser.GameObjects.GameObject[] = [text];
    if (picture) {
      shown.push(
        this.scene.add
          .image(x, y, ATLAS_KEY, picture.frame)
          .setOrigin(1, 0.5)
          .setScale(picture.scale)
          .setDepth(LABEL.pictureDepth),
      );
    }
    this.scene.tweens.add({
      targets: shown,
      y: y - LABEL.rise,
      alpha: 0,
      duration: LABEL.ms,
      ease: 'Linear',
      onComplete: () => {
        for (const object of shown) object.destroy();
      },
    });
  }

  /** Draws a kind and puts a free pool member (or a new one, while the pool has room) at the top. */
  private spawn(): void {
    const kind = drawWeighted(this.kinds, this.random);
    const dead: unknown = this.pool.getFirstDead(false);
    let item = isFallingItem(dead) ? dead : undefined;
    if (!item) {
      if (this.pool.getLength() >= this.look.poolSize) return;
      const made: unknown = this.pool.create(0, 0, ATLAS_KEY, kind.frame, false, false);
      if (!isFallingItem(made)) return;
      item = made;
    }
    const cX = this.scene.scale.gameSize.width / 2;
    const x = randomInt(cX - this.look.spawnReach, cX + this.look.spawnReach, this.random);
    item.setTexture(ATLAS_KEY, kind.frame);
    item.setData(KIND_KEY, kind);
    item.enableBody(true, x, SPAWN_Y, true, true);
    item.body.setSize(this.look.bodySize, this.look.bodySize, true);
  }

  private touch(item: FallingItem): void {
    if (!item.body.enable) return;
    const kind: unknown = item.getData(KIND_KEY);
    const known = this.kinds.find((k) => k === kind);
    if (known) this.onTouch(known, item, this);
  }

  private items(): FallingItem[] {
    return this.pool.getChildren().filter(isFallingItem);
  }
}

function isFallingItem(object: unknown): object is FallingItem {
  return object instanceof Phaser.Physics.Arcade.Image && object.body instanceof Phaser.Physics.Arcade.Body;
}
