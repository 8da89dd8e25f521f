// Renders the vector artwork of content/art to PNG at exact sizes and packs the atlases.
//
// A picture set (content/art/<set>/index.mjs) default-exports
//   { name, pictures: [{ path, width, height, svg() }],
//     atlases: [{ path, width, height, frames: [{ name, width, height, svg() }] }],
//     extras: [{ path, width, height, svg(), format: 'png' | 'rgba' }] }
// `path` is relative to the served tree (pictures, atlases without extension) or to the
// extras folder (icons the host compiles in or installs). Renders are cached by content hash.
import { Resvg } from '@resvg/resvg-js';
import { PNG } from 'pngjs';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdir, readFile, rename, writeFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { FONT_FAMILY } from '../art/lib/fonts.mjs';
import { writeGenerated } from './generated.mjs';

const FONT_FILES = [
  '/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc',
  '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc',
];
const ATLAS_PADDING = 2;
// Bump when the renderer or its options change, so cached renders are redone.
const RENDER_VERSION = 1;

export function checkFonts() {
  const missing = FONT_FILES.filter((f) => !existsSync(f));
  if (missing.length > 0) {
    throw new Error(
      `artwork needs the ${FONT_FAMILY} font (Debian package fonts-noto-cjk); missing: ${missing.join(', ')}`,
    );
  }
}

export async function loadPictureSets(artDir) {
  const sets = [];
  for (const entry of (await readdir(artDir, { withFileTypes: true })).sort((a, b) =>
    a.name.localeCompare(b.name),
  )) {
    const index = path.join(artDir, entry.name, 'index.mjs');
    if (!entry.isDirectory() || !existsSync(index)) continue;
    const set = (await import(pathToFileURL(index).href)).default;
    sets.push({ pictures: [], atlases: [], extras: [], ...set, name: set.name ?? entry.name });
  }
  return sets;
}

/** Renders one SVG text to raw RGBA at exactly width x height. */
export function renderSvg(svgText, width, height, label) {
  const resvg = new Resvg(svgText, {
    fitTo: { mode: 'width', value: width },
    font: { fontFiles: FONT_FILES, loadSystemFonts: false, defaultFontFamily: FONT_FAMILY },
    shapeRendering: 2,
    textRendering: 1,
    imageRendering: 0,
  });
  const image = resvg.render();
  if (image.width !== width || image.height !== height) {
    throw new Error(`${label}: rendered ${image.width} x ${image.height}, expected ${width} x ${height}`);
  }
  // `pixels` is premultiplied; the PNG encoding is straight alpha, which is what we ship.
  return decodePng(image.asPng());
}

function encodePng({ width, height, data }) {
  const png = new PNG({ width, height });
  data.copy(png.data);
  return PNG.sync.write(png, { colorType: 6, deflateLevel: 9 });
}

export function decodePng(buffer) {
  const png = PNG.sync.read(buffer);
  return { width: png.width, height: png.height, data: png.data };
}

class RenderCache {
  constructor(dir) {
    this.dir = dir;
  }
  key(svgText, width, height) {
    return createHash('sha256')
      .update(`${RENDER_VERSION}\n${width}x${height}\n${svgText}`)
      .digest('hex');
  }
  async get(svgText, width, height, label) {
    const file = path.join(this.dir, `${this.key(svgText, width, height)}.png`);
    if (existsSync(file)) return decodePng(await readFile(file));
    const image = renderSvg(svgText, width, height, label);
    await mkdir(this.dir, { recursive: true });
    // Several builds may share the cache: write aside, then rename into place.
    const partial = `${file}.${process.pid}.partial`;
    await writeFile(partial, encodePng(image));
    await rename(partial, file);
    return image;
  }
}

/**
 * Skyline packing, tallest frames first: each frame goes where its bottom edge ends highest,
 * leftmost on a tie. Frames keep `padding` clear to their right and below (the atlas edges need
 * none). Deterministic for a given frame list.
 */
export function packFrames(frames, atlasWidth, atlasHeight, padding = ATLAS_PADDING) {
  const order = frames
    .map((f, i) => ({ f, i }))
    .sort((a, b) => b.f.height - a.f.height || b.f.width - a.f.width || a.i - b.i);
  // The skyline: the free height from each x to the next segment's x.
  let skyline = [{ x: 0, y: 0 }];
  const segmentEnd = (k) => (k + 1 < skyline.length ? skyline[k + 1].x : atlasWidth);
  const placed = new Map();
  for (const { f } of order) {
    if (f.width > atlasWidth || f.height > atlasHeight) {
      throw new Error(`frame ${f.name} (${f.width} x ${f.height}) is larger than the atlas`);
    }
    let best;
    for (let k = 0; k < skyline.length; k++) {
      const x = skyline[k].x;
      if (x + f.width > atlasWidth) break;
      let y = 0;
      for (let j = k; j < skyline.length && skyline[j].x < x + f.width; j++) y = Math.max(y, skyline[j].y);
      if (y + f.height > atlasHeight) continue;
      if (!best || y + f.height < best.y + f.height) best = { x, y };
    }
    if (!best) throw new Error(`frames do not fit into ${atlasWidth} x ${atlasHeight}`);
    placed.set(f.name, { x: best.x, y: best.y, w: f.width, h: f.height });
    // Raise the skyline under the frame and its padding.
    const left = best.x;
    const right = Math.min(atlasWidth, best.x + f.width + padding);
    const top = Math.min(atlasHeight, best.y + f.height + padding);
    const next = [];
    for (let k = 0; k < skyline.length; k++) {
      const { x, y } = skyline[k];
      const end = segmentEnd(k);
      if (end <= left || x >= right) {
        next.push({ x, y });
        continue;
      }
      if (x < left) next.push({ x, y });
      if (!next.some((s) => s.x === left)) next.push({ x: left, y: top });
      if (end > right) next.push({ x: right, y });
    }
    skyline = next.filter((s, k) => k === 0 || s.y !== next[k - 1].y);
  }
  return placed;
}

function blit(target, source, atX, atY) {
  for (let row = 0; row < source.height; row++) {
    const from = row * source.width * 4;
    source.data.copy(target.data, ((atY + row) * target.width + atX) * 4, from, from + source.width * 4);
  }
}

export function frameTable(placed, atlasWidth, atlasHeight) {
  const frames = {};
  for (const [name, r] of placed) {
    frames[name] = {
      frame: { x: r.x, y: r.y, w: r.w, h: r.h },
      rotated: false,
      trimmed: false,
      spriteSourceSize: { x: 0, y: 0, w: r.w, h: r.h },
      sourceSize: { w: r.w, h: r.h },
    };
  }
  return { frames, meta: { image: 'item.png', size: { w: atlasWidth, h: atlasHeight }, scale: '1' } };
}

async function writeOut(file, bytes) {
  await mkdir(path.dirname(file), { recursive: true });
  await writeFile(file, bytes);
}

function checkUnique(names, what) {
  const seen = new Set();
  for (const n of names) {
    if (seen.has(n)) throw new Error(`${what} ${n} is defined twice`);
    seen.add(n);
  }
}

/**
 * The TypeScript module naming the frames of each set's atlases, so that a frame name the
 * scripts misspell fails the typecheck: `AtlasFrames[set]` is the union of that set's names.
 */
export function frameTypesModule(sets) {
  const lines = [
    '// Written by tools/art.mjs from the artwork sources at every content build; never edited or committed.',
    '',
    '/** The frame names of each picture set\'s atlas "item", by set (a game\'s set bears its name). */',
    'export interface AtlasFrames {',
  ];
  for (const set of sets) {
    const names = set.atlases.flatMap((a) => a.frames.map((f) => f.name));
    if (names.length === 0) continue;
    checkUnique(names, `frame of set ${set.name}`);
    const union = [...names].sort().map((n) => JSON.stringify(n)).join(' | ');
    lines.push(`  readonly ${JSON.stringify(set.name)}: ${union};`);
  }
  lines.push('}', '');
  const words = Object.fromEntries(
    sets.flatMap((set) => {
      const frames = set.atlases.flatMap((a) => a.frames.flatMap((f) => {
        const said = frameWords(f, set);
        return said ? [[f.name, said]] : [];
      }));
      return frames.length ? [[set.name, Object.fromEntries(frames)]] : [];
    }),
  );
  lines.push(
    "/** The words drawn on each frame that shows words, by set: what a screen reader says of the picture. */",
    `export const ATLAS_WORDS: { readonly [set: string]: { readonly [frame: string]: string } } = ${JSON.stringify(words, null, 2)};`,
    '',
  );
  return lines.join('\n');
}

const XML_ENTITIES = { '&lt;': '<', '&gt;': '>', '&amp;': '&', '&quot;': '"' };

/**
 * The words a frame draws, each once in drawing order (an outlined word is drawn two or three
 * times); none for a frame its set names among its `illustrations`, whose words are part of a
 * drawn scene (a sample phone, a rules picture) rather than something a player reads.
 */
export function frameWords(frame, set) {
  if (set.illustrations?.includes(frame.name)) return undefined;
  const runs = [...frame.svg().matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map((m) =>
    m[1].replace(/&(lt|gt|amp|quot);/g, (e) => XML_ENTITIES[e]).trim(),
  );
  const words = runs.filter((w, i) => w && runs.indexOf(w) === i);
  return words.length ? words.join(' ') : undefined;
}

/** Writes the frame names' module where the typecheck reads it. */
export async function writeFrameTypes(sets, file) {
  await writeGenerated(file, frameTypesModule(sets));
}

/**
 * Renders every set, unoptimised: the served pictures and atlases (`served`, path and image),
 * the atlases' frame tables, the extras, and the contact sheets' items.
 */
export async function renderArt({ artDir, cacheDir, typesFile, only }) {
  checkFonts();
  const cache = new RenderCache(cacheDir);
  const allSets = await loadPictureSets(artDir);
  if (typesFile) await writeFrameTypes(allSets, typesFile);
  const sets = allSets.filter((s) => !only || only.includes(s.name));
  checkUnique(
    sets.flatMap((s) => [...s.pictures.map((p) => p.path), ...s.atlases.map((a) => a.path)]),
    'picture',
  );
  const served = [];
  const tables = [];
  const extras = [];
  const sheets = [];
  for (const set of sets) {
    const sheet = { name: set.name, items: [] };
    for (const p of set.pictures) {
      const image = await cache.get(p.svg(), p.width, p.height, p.path);
      served.push({ path: p.path, image });
      sheet.items.push({ name: p.path, image });
    }
    for (const a of set.atlases) {
      checkUnique(a.frames.map((f) => f.name), `frame of ${a.path}`);
      const placed = packFrames(a.frames, a.width, a.height);
      const atlas = { width: a.width, height: a.height, data: Buffer.alloc(a.width * a.height * 4) };
      for (const f of a.frames) {
        const image = await cache.get(f.svg(), f.width, f.height, `${a.path}#${f.name}`);
        const r = placed.get(f.name);
        blit(atlas, image, r.x, r.y);
        sheet.items.push({ name: f.name, image });
      }
      served.push({ path: `${a.path}.png`, image: atlas });
      tables.push({ path: `${a.path}.json`, table: frameTable(placed, a.width, a.height) });
    }
    for (const e of set.extras) {
      const image = await cache.get(e.svg(), e.width, e.height, e.path);
      extras.push({ path: e.path, image, format: e.format });
      sheet.items.push({ name: e.path, image });
    }
    sheets.push(sheet);
  }
  return { served, tables, extras, sheets };
}

/**
 * Renders every set and writes it; returns the contact sheets' items. With an `optimiser`
 * (a `PngOptimiser`) the served pictures are written optimised, all of them at once.
 */
export async function buildArt({ artDir, outDir, extraDir, cacheDir, typesFile, only, optimiser }) {
  const { served, tables, extras, sheets } = await renderArt({ artDir, cacheDir, typesFile, only });
  const writes = served.map(async ({ path: p, image }) => {
    const png = encodePng(image);
    await writeOut(path.join(outDir, p), optimiser ? await optimiser.optimise(png, p) : png);
  });
  for (const { path: p, table } of tables) writes.push(writeOut(path.join(outDir, p), JSON.stringify(table)));
  for (const e of extras) {
    writes.push(writeOut(path.join(extraDir, e.path), e.format === 'rgba' ? e.image.data : encodePng(e.image)));
  }
  await Promise.all(writes);
  return sheets;
}
