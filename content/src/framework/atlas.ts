import type { AtlasFrames } from '../../generated/atlasFrames';

/** Texture key of every game's atlas, loaded from its `item.png` and `item.json`. */
export const ATLAS_KEY = 'item';

/** A frame of the game's atlas: a name the artwork does not draw fails the typecheck. */
export type FrameOf<N extends keyof AtlasFrames> = AtlasFrames[N];

/** A frame that the atlas of every one of the games `N` has. */
export type SharedFrame<N extends keyof AtlasFrames> = (N extends keyof AtlasFrames ? (atlas: FrameOf<N>) => void : never) extends (
  atlas: infer Common,
) => void
  ? Common & string
  : never;
