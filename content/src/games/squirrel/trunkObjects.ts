import type Phaser from 'phaser';
import type { FrameOf } from '../../framework/atlas';
import type { FallingKind, FallingLook, TouchEffect } from '../../framework/play/FallingObjects';
import { SceneFlow } from '../../framework/SceneFlow';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { sceneClock } from './sceneClock';
import { SlowDown } from './SlowDown';
import type { SquirrelSprite } from './SquirrelSprite';
import type { SQUIRREL_STORE } from './store';

export type TrunkObjectKind = 'scroll' | 'acorn' | 'mushroom' | 'shield' | 'potion' | 'log';

export interface TrunkObjectType extends FallingKind {
  readonly frame: FrameOf<'squirrel'>;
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

export const TRUNK_FALL: FallingLook = {
  poolSize: 10,
  gaps: { gapMin: 250, gapMax: 400, firstGap: 300 },
  // Objects land anywhere the squirrel's centre can reach.
  spawnReach: 146,
  bodySize: 65,
};

const ACORN_POINTS = 5;
const SLOW = { drop: 3, ms: 3000 };
const SHAKE = { ms: 200, intensity: 0.0015 };
const HEART = { frame: 'hp_on', scale: 0.7 } as const satisfies { frame: FrameOf<'squirrel'>; scale: number };
const PICTURE_SCALE = 0.9;

/** What each object does when the squirrel touches it. */
export class TrunkEffects {
  readonly slowDown: SlowDown;

  constructor(
    private readonly scene: Phaser.Scene,
    private readonly squirrel: SquirrelSprite,
    private readonly store: GameDataStore<keyof typeof SQUIRREL_STORE>,
  ) {
    this.slowDown = new SlowDown(sceneClock(scene), (n) => store.add('speed', n), SLOW.drop, SLOW.ms);
  }

  readonly touch: TouchEffect<TrunkObjectType> = (type, item, objects) => {
    const { squirrel, store } = this;
    switch (type.kind) {
      case 'scroll':
        objects.free(item);
        // The question opens over the frozen play; its "確定" resumes the play.
        new SceneFlow(this.scene).showOver(SceneKey.Quiz);
        return;
      case 'acorn':
        objects.knockAway(item);
        objects.showLabel(ACORN_POINTS, { frame: type.frame, scale: PICTURE_SCALE });
        store.addPoint(ACORN_POINTS);
        return;
      case 'mushroom':
        objects.knockAway(item);
        if (squirrel.getState() !== 'invincible') this.slowDown.apply(() => squirrel.slow(SLOW.ms));
        return;
      case 'shield':
        objects.knockAway(item);
        squirrel.invincible();
        return;
      case 'potion':
        objects.knockAway(item);
        objects.showLabel(1, HEART);
        store.addHp(1);
        return;
      case 'log':
        objects.knockAway(item);
        if (squirrel.getState() === 'invincible') return;
        squirrel.hurt();
        this.scene.cameras.main.shake(SHAKE.ms, SHAKE.intensity);
        objects.showLabel(-1, HEART);
        store.addHp(-1);
        return;
    }
  };
}
