// Every game's atlas packs inside its picture with clear padding between frames, so that
// filtering never bleeds one frame into its neighbour.
import { describe, expect, it } from 'vitest';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadPictureSets, packFrames } from '../../tools/art.mjs';

const PADDING = 2;
const artDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../art');
const atlases = (await loadPictureSets(artDir)).flatMap((set) => set.atlases.map((a) => [a.path, a]));

describe('atlas packing', () => {
  it.each(atlases)('%s: every frame inside, none within the padding of another', (_path, atlas) => {
    const placed = [...packFrames(atlas.frames, atlas.width, atlas.height, PADDING).values()];
    expect(placed).toHaveLength(atlas.frames.length);
    for (const r of placed) {
      expect(r.x >= 0 && r.y >= 0 && r.x + r.w <= atlas.width && r.y + r.h <= atlas.height).toBe(true);
    }
    const near = (p, q) =>
      p.x < q.x + q.w + PADDING && q.x < p.x + p.w + PADDING && p.y < q.y + q.h + PADDING && q.y < p.y + p.h + PADDING;
    const clashes = placed.flatMap((p, i) => placed.slice(i + 1).filter((q) => near(p, q)).map((q) => [p, q]));
    expect(clashes).toEqual([]);
  });

  it('refuses frames that cannot fit', () => {
    const frame = (name) => ({ name, width: 60, height: 60 });
    expect(() => packFrames([frame('a'), frame('b'), frame('c')], 100, 100)).toThrow(/do not fit/);
    expect(() => packFrames([{ name: 'big', width: 101, height: 10 }], 100, 100)).toThrow(/larger than the atlas/);
  });
});
