// The Squirrel pictures whose shape the play depends on: the trunk strip repeats without a seam
// and lets the page show beside the trunk; the two climbing frames line up.
import { describe, expect, it } from 'vitest';
import { renderSvg } from '../../tools/art.mjs';
import squirrelArt from '../../art/squirrel/index.mjs';

const frames = Object.fromEntries(squirrelArt.atlases[0].frames.map((f) => [f.name, f]));
const rendered = new Map();
const render = (name) => {
  if (!rendered.has(name)) {
    const f = frames[name];
    rendered.set(name, renderSvg(f.svg(), f.width, f.height, name));
  }
  return rendered.get(name);
};

const row = (im, y) => im.data.subarray(y * im.width * 4, (y + 1) * im.width * 4);
const meanDiff = (a, b) => a.reduce((s, v, i) => s + Math.abs(v - b[i]), 0) / a.length;
const alpha = (im, x, y) => im.data[(y * im.width + x) * 4 + 3];

// Rendering is slow on a busy machine; the default five seconds are for logic, not for pictures.
describe('Squirrel artwork', { timeout: 60_000 }, () => {
  it('the trunk strip runs from its last row into its first as smoothly as between any two rows', () => {
    const im = render('tile_tree');
    let adjacent = 0;
    for (let y = 1; y < im.height; y++) adjacent += meanDiff(row(im, y - 1), row(im, y));
    adjacent /= im.height - 1;
    expect(meanDiff(row(im, im.height - 1), row(im, 0))).toBeLessThanOrEqual(adjacent);
  });

  it('the trunk is opaque down its middle and the strip is mostly see-through beside it', () => {
    const im = render('tile_tree');
    const seeThrough = (x) => {
      let n = 0;
      for (let y = 0; y < im.height; y++) if (alpha(im, x, y) === 0) n++;
      return n / im.height;
    };
    for (let y = 0; y < im.height; y++) expect(alpha(im, im.width / 2, y)).toBe(255);
    // Canvas x 30 and 690: beside the trunk, where only the two boughs reach.
    expect(seeThrough(58)).toBeGreaterThan(0.6);
    expect(seeThrough(718)).toBeGreaterThan(0.6);
  });

  it('the two climbing frames share the head, back and tail exactly; only the limbs differ', () => {
    const a = render('sprite_role_1_1');
    const b = render('sprite_role_1_2');
    const same = (x0, x1, y0, y1) => {
      for (let y = y0; y < y1; y++) {
        for (let x = x0; x < x1; x++) {
          const i = (y * a.width + x) * 4;
          if (a.data.subarray(i, i + 4).some((v, k) => v !== b.data[i + k])) return false;
        }
      }
      return true;
    };
    expect(same(36, 52, 0, a.height)).toBe(true); // the middle column: ears, head, spine, tail
    expect(same(0, a.width, 150, a.height)).toBe(true); // the tail below the feet
    expect(same(0, a.width, 0, 150)).toBe(false);
  });
});
