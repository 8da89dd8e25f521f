import type { FrameOf } from '../../framework/atlas';
import type { FallingKind, FallingLook, TouchEffect } from '../../framework/play/FallingObjects';
import type { GameDataStore } from '../../framework/rules/GameDataStore';

/** A falling invoice carrier or paper invoice. */
export interface DropType extends FallingKind {
  readonly frame: FrameOf<'catch'>;
  /** Change to the score when caught. */
  readonly points: number;
}

/** In this order: the order matters for the weighted draw. */
export const DROP_TYPES: readonly DropType[] = [
  { frame: 'obj_1', weight: 1, points: 5 },
  { frame: 'obj_2', weight: 1, points: 5 },
  { frame: 'obj_3', weight: 1, points: 5 },
  { frame: 'obj_4', weight: 2, points: -1 },
];

export const DROP_FALL: FallingLook = {
  poolSize: 10,
  gaps: { gapMin: 200, gapMax: 300, firstGap: 250 },
  spawnReach: 200,
  bodySize: 100,
};

/** A catch: the item is knocked away, and its points are shown above the phone and scored. */
export function catchDrop(store: GameDataStore<'point'>): TouchEffect<DropType> {
  return (type, item, drops) => {
    drops.knockAway(item);
    drops.showLabel(type.points);
    store.addPoint(type.points);
  };
}
