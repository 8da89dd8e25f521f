/** Texture key of every game's atlas, loaded from its `item.png` and `item.json`. */
export const ATLAS_KEY = 'item';
