import Phaser from 'phaser';
import { ATLAS_KEY } from '../../framework/AtlasKey';
import { GAME_FONTS } from '../../framework/GameLayout';
import { RegistryKey } from '../../framework/RegistryKeys';
import { SceneFlow } from '../../framework/SceneFlow';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { randomInt, type RandomSource } from '../../framework/rules/random';
import { drawWeighted } from '../../framework/rules/weightedDraw';
import { addMarkupText } from '../../framework/widgets/markupText';
import { clearPictureTint } from '../../framework/widgets/tint';
import { DropSchedule } from '../../framework/rules/DropSchedule';
import { sceneClock } from './sceneClock';
import { SlowDown } from './SlowDown';
import type { SquirrelSprite } from './SquirrelSprite';

export type TrunkObjectKind = 'scroll' | 'acorn' | 'mushroom' | 'shield' | 'potion' | 'log';

export interface TrunkObjectType {
  readonly frame: string;
  readonly weight: number;
  readonly kind: TrunkObjectKind;
}

/** In this order: the order matters for the weighted draw. */
export const TRUNK_OBJECT_TYPES: readonly TrunkObjectType[] = [
  { frame: 'obj_1', weight: 2, kind: 'scroll' },
  { frame: 'obj_2', weight: 2, kind: 'acorn' },
  { frame: 'obj_3', weight: 1, kind: 'mushroom' },
  { frame: 'obj_4', weight: 1, kind: 'shield' },
  { frame: 'obj_5', weight: 2, kind: 'potion' },
  { frame: 'obj_6', weight: 5, kind: 'log' },
];

const POOL_SIZE = 10;
const PLAY_SPEED = 6;
const GAPS = { gapMin: 250, gapMax: 400, firstGap: 300 };
const SPAWN_Y = -100;
/** Objects land anywhere the squirrel's centre can reach. */
const SPAWN_REACH = 146;
/** Objects are freed once they are this far below the canvas. */
const FREE_BELOW = 100;
const BODY_SIZE = 65;
const ACORN_POINTS = 5;
const SLOW = { drop: 3, ms: 3000 };
const SHAKE = { ms: 200, intensity: 0.0015 };
const HEART = 'hp_on';

const KNOCK = { outMs: 200, outDx: 50, outDy: -25, driftMs: 500, driftDx: 25, driftDy: 300 };

const LABEL = {
  dy: -150,
  rise: 50,
  ms: 1000,
  depth: 9,
  heartScale: 0.7,
  pictureScale: 0.9,
  size: 64,
  color: '#fff',
  stroke: '#4a2a27',
  strokeThickness: 10,
};

type TrunkItem = Phaser.Physics.Arcade.Image & { body: Phaser.Physics.Arcade.Body };

const TYPE_KEY = 'trunkType';

/**
 * Drops the six kinds of objects down the trunk from a fixed pool, spaced by climbed distance,
 * and carries out what each does when the squirrel touches it.
 */
export class TrunkSpawner {
  readonly pool: Phaser.Physics.Arcade.Group;
  readonly schedule: DropSchedule;
  readonly slowDown: SlowDown;
  private readonly store: GameDataStore;

  constructor(
    private readonly scene: Phaser.Scene,
    private readonly squirrel: SquirrelSprite,
    private readonly random: RandomSource = Math.random,
  ) {
    this.store = scene.registry.get(RegistryKey.data) as GameDataStore;
    this.schedule = new DropSchedule(random, GAPS);
    this.slowDown = new SlowDown(sceneClock(scene), (n) => this.store.addSpeed(n), SLOW.drop, SLOW.ms);
    this.pool = scene.physics.add.group({
      classType: Phaser.Physics.Arcade.Image,
      maxSize: POOL_SIZE,
      runChildUpdate: false,
    });
    scene.physics.add.overlap(squirrel, this.pool, (_squirrel, item) => this.onTouch(item as TrunkItem));
    this.store.addSpeed(PLAY_SPEED);
  }

  /** One step: spawn when the climbed distance says so, then move every item in play down. */
  update(_delta: number, speed: number): void {
    if (this.schedule.advance(speed)) this.spawn();
    const limit = this.scene.scale.gameSize.height + FREE_BELOW;
    for (const child of this.pool.getChildren()) {
      const item = child as TrunkItem;
      if (!item.active) continue;
      item.y += speed;
      if (item.y > limit) this.free(item);
    }
  }

  private spawn(): void {
    const type = drawWeighted(TRUNK_OBJECT_TYPES, this.random);
    let item = this.pool.getFirstDead(false) as TrunkItem | null;
    if (!item) {
      if (this.pool.getLength() >= POOL_SIZE) return;
      item = this.pool.create(0, 0, ATLAS_KEY, type.frame, false, false) as TrunkItem;
    }
    const cX = this.scene.scale.gameSize.width / 2;
    const x = randomInt(cX - SPAWN_REACH, cX + SPAWN_REACH, this.random);
    item.setTexture(ATLAS_KEY, type.frame);
    item.setData(TYPE_KEY, type);
    item.enableBody(true, x, SPAWN_Y, true, true);
    item.body.setSize(BODY_SIZE, BODY_SIZE, true);
  }

  private onTouch(item: TrunkItem): void {
    if (!item.body.enable) return;
    const type = item.getData(TYPE_KEY) as TrunkObjectType;
    const squirrel = this.squirrel;
    switch (type.kind) {
      case 'scroll':
        this.free(item);
        // The question opens over the frozen play; its "確定" resumes the play.
        new SceneFlow(this.scene).showOver(SceneKey.Quiz);
        return;
      case 'acorn':
        this.knockAway(item);
        this.showLabel(type.frame, ACORN_POINTS);
        this.store.addPoint(ACORN_POINTS);
        return;
      case 'mushroom':
        this.knockAway(item);
        if (squirrel.getState() !== 'invincible') this.slowDown.apply(() => squirrel.slow(SLOW.ms));
        return;
      case 'shield':
        this.knockAway(item);
        squirrel.invincible();
        return;
      case 'potion':
        this.knockAway(item);
        this.showLabel(HEART, 1);
        this.store.addHp(1);
        return;
      case 'log':
        this.knockAway(item);
        if (squirrel.getState() === 'invincible') return;
        squirrel.hurt();
        this.scene.cameras.main.shake(SHAKE.ms, SHAKE.intensity);
        this.showLabel(HEART, -1);
        this.store.addHp(-1);
        return;
    }
  }


  private knockAway(item: TrunkItem): void {
    item.disableBody(false, false);
    const tweens = this.scene.tweens;
    tweens.killTweensOf(item);
    const side = () => (item.x > this.squirrel.x ? 1 : -1);
    tweens.add({
      targets: item,
      x: item.x + side() * KNOCK.outDx,
      y: item.y + KNOCK.outDy,
      duration: KNOCK.outMs,
      ease: 'Quad.easeOut',
      onComplete: () => {
        // The side is decided afresh: the squirrel may have moved past the item meanwhile.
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

  /** A picture and a signed amount rising from above the squirrel, either side of its centre line. */
  private showLabel(frame: string, amount: number): void {
    const x = this.squirrel.x;
    const y = this.squirrel.y + LABEL.dy;
    const picture = this.scene.add
      .image(x, y, ATLAS_KEY, frame)
      .setOrigin(1, 0.5)
      .setScale(frame === HEART ? LABEL.heartScale : LABEL.pictureScale)
      .setDepth(LABEL.depth);
    const sign = amount > 0 ? '+' : '';
    const text = addMarkupText(this.scene, x, y, `[b][stroke]${sign}${amount}[/stroke][/b]`, {
      fontFamily: GAME_FONTS.tw,
      fontSize: `${LABEL.size}px`,
      color: LABEL.color,
      stroke: LABEL.stroke,
      strokeThickness: LABEL.strokeThickness,
    }).setOrigin(0, 0.5);
    this.scene.tweens.add({
      targets: [picture, text],
      y: y - LABEL.rise,
      alpha: 0,
      duration: LABEL.ms,
      ease: 'Linear',
      onComplete: () => {
        picture.destroy();
        text.destroy();
      },
    });
  }

  private free(item: TrunkItem, stopTweens = true): void {
    if (stopTweens) this.scene.tweens.killTweensOf(item);
    item.disableBody(true, true);
    clearPictureTint(item.setScale(1).setAlpha(1));
  }
}
