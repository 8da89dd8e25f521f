import Phaser from 'phaser';
import { GAME_FONTS } from '../../framework/GameLayout';
import { RegistryKey } from '../../framework/RegistryKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { randomInt, type RandomSource } from '../../framework/rules/random';
import { drawWeighted } from '../../framework/rules/weightedDraw';
import { addMarkupText } from '../../framework/widgets/markupText';
import { clearPictureTint } from '../../framework/widgets/tint';
import { DropSchedule } from '../../framework/rules/DropSchedule';
import type { PhoneSprite } from './PhoneSprite';
import { ATLAS_KEY } from '../../framework/AtlasKey';

export interface DropType {
  frame: string;
  weight: number;
  /** Change to the score when caught. */
  points: number;
}

/** In this order: the order matters for the weighted draw. */
export const DROP_TYPES: readonly DropType[] = [
  { frame: 'obj_1', weight: 1, points: 5 },
  { frame: 'obj_2', weight: 1, points: 5 },
  { frame: 'obj_3', weight: 1, points: 5 },
  { frame: 'obj_4', weight: 2, points: -1 },
];

const POOL_SIZE = 10;
const PLAY_SPEED = 6;
const SPAWN_Y = -100;
const SPAWN_SPREAD = 200;
/** Items are freed once they are this far below the canvas. */
const FREE_BELOW = 100;
const BODY_SIZE = 100;
const GAPS = { gapMin: 200, gapMax: 300, firstGap: 250 };

const KNOCK = {
  outMs: 200,
  outDx: 50,
  outDy: -25,
  driftMs: 500,
  driftDx: 25,
  driftDy: 300,
};

const LABEL = {
  dy: -150,
  rise: 50,
  ms: 1000,
  size: 64,
  color: '#fff',
  stroke: '#4a2a27',
  strokeThickness: 10,
};

type DropItem = Phaser.Physics.Arcade.Image & { body: Phaser.Physics.Arcade.Body };

const TYPE_KEY = 'dropType';

/** Drops invoice carriers and paper invoices from a fixed pool, scores catches and recycles items. */
export class DropSpawner {
  readonly pool: Phaser.Physics.Arcade.Group;
  readonly schedule: DropSchedule;
  private readonly store: GameDataStore;

  constructor(
    private readonly scene: Phaser.Scene,
    private readonly phone: PhoneSprite,
    private readonly random: RandomSource = Math.random,
  ) {
    this.store = scene.registry.get(RegistryKey.data) as GameDataStore;
    this.schedule = new DropSchedule(random, GAPS);
    this.pool = scene.physics.add.group({
      classType: Phaser.Physics.Arcade.Image,
      maxSize: POOL_SIZE,
      runChildUpdate: false,
    });
    scene.physics.add.overlap(phone, this.pool, (_phone, item) => this.onCatch(item as DropItem));
    this.store.addSpeed(PLAY_SPEED);
  }

  /** One step: spawn when the fall distance says so, then move every item in play down. */
  update(_delta: number, speed: number): void {
    if (this.schedule.advance(speed)) this.spawn();
    const limit = this.scene.scale.gameSize.height + FREE_BELOW;
    for (const child of this.pool.getChildren()) {
      const item = child as DropItem;
      if (!item.active) continue;
      item.y += speed;
      if (item.y > limit) this.free(item);
    }
  }

  private spawn(): void {
    const type = drawWeighted(DROP_TYPES, this.random);
    let item = this.pool.getFirstDead(false) as DropItem | null;
    if (!item) {
      if (this.pool.getLength() >= POOL_SIZE) return;
      item = this.pool.create(0, 0, ATLAS_KEY, type.frame, false, false) as DropItem;
    }
    const cX = this.scene.scale.gameSize.width / 2;
    const x = randomInt(cX - SPAWN_SPREAD, cX + SPAWN_SPREAD, this.random);
    item.setTexture(ATLAS_KEY, type.frame);
    item.setData(TYPE_KEY, type);
    item.enableBody(true, x, SPAWN_Y, true, true);
    item.body.setSize(BODY_SIZE, BODY_SIZE, true);
  }

  private onCatch(item: DropItem): void {
    if (!item.body.enable) return;
    const type = item.getData(TYPE_KEY) as DropType;
    this.knockAway(item);
    this.showLabel(type.points);
    this.store.addPoint(type.points);
  }

  private knockAway(item: DropItem): void {
    item.disableBody(false, false);
    const tweens = this.scene.tweens;
    tweens.killTweensOf(item);
    const side = () => (item.x > this.phone.x ? 1 : -1);
    tweens.add({
      targets: item,
      x: item.x + side() * KNOCK.outDx,
      y: item.y + KNOCK.outDy,
      duration: KNOCK.outMs,
      ease: 'Quad.easeOut',
      onComplete: () => {
        // The side is decided afresh: the phone may have moved past the item meanwhile.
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

  private showLabel(amount: number): void {
    const sign = amount > 0 ? '+' : '';
    const label = addMarkupText(
      this.scene,
      this.phone.x,
      this.phone.y + LABEL.dy,
      `[b][stroke]${sign}${amount}[/stroke][/b]`,
      {
        fontFamily: GAME_FONTS.tw,
        fontSize: `${LABEL.size}px`,
        color: LABEL.color,
        stroke: LABEL.stroke,
        strokeThickness: LABEL.strokeThickness,
      },
    ).setOrigin(0, 0.5);
    this.scene.tweens.add({
      targets: label,
      y: label.y - LABEL.rise,
      alpha: 0,
      duration: LABEL.ms,
      ease: 'Linear',
      onComplete: () => label.destroy(),
    });
  }

  private free(item: DropItem, stopTweens = true): void {
    if (stopTweens) this.scene.tweens.killTweensOf(item);
    item.disableBody(true, true);
    clearPictureTint(item.setScale(1).setAlpha(1));
  }
}
