// The served pictures show exactly what the artwork renders, however the build shrinks them.
//   FERNWAY_CONTENT_TREE=<build>/content node --test tests/pictures.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmod, mkdtemp, readFile, readdir, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { renderArt } from '../tools/art.mjs';
import { PNG_STEPS, PngOptimiser } from '../tools/png-optimiser.mjs';

const contentDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const tree = process.env.FERNWAY_CONTENT_TREE;

// A browser applies gAMA, cHRM, sRGB and iCCP to what it shows; the renders carry none.
const ALLOWED_CHUNKS = new Set(['IHDR', 'PLTE', 'tRNS', 'IDAT', 'IEND']);

function chunkTypes(png) {
  const types = [];
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    types.push(png.toString('latin1', at + 4, at + 8));
    at += 12 + length;
  }
  return types;
}

async function pngFiles(dir, under = '') {
  const found = [];
  for (const entry of await readdir(path.join(dir, under), { withFileTypes: true })) {
    const rel = path.posix.join(under, entry.name);
    if (entry.isDirectory()) found.push(...(await pngFiles(dir, rel)));
    else if (entry.name.endsWith('.png')) found.push(rel);
  }
  return found;
}

test('every served picture decodes to its unoptimised rendering', { skip: !tree && 'FERNWAY_CONTENT_TREE is not set' }, async () => {
  const { served } = await renderArt({
    artDir: path.join(contentDir, 'art'),
    cacheDir: path.join(contentDir, '.cache', 'art'),
  });
  assert.deepEqual((await pngFiles(tree)).sort(), served.map((s) => s.path).sort());
  for (const { path: p, image } of served) {
    const bytes = await readFile(path.join(tree, p));
    const extra = chunkTypes(bytes).filter((t) => !ALLOWED_CHUNKS.has(t));
    assert.deepEqual(extra, [], `${p} carries chunks that may change how it shows`);
    const shown = PNG.sync.read(bytes);
    assert.deepEqual([shown.width, shown.height], [image.width, image.height], p);
    assert.ok(shown.data.equals(image.data), `${p}: pixels differ from the rendering`);
  }
});

// A tiny picture with transparency and colours, as the renders have.
function samplePng(shift = 0) {
  const png = new PNG({ width: 3, height: 2 });
  for (let i = 0; i < png.data.length; i++) png.data[i] = (i * 37 + shift) % 256;
  return PNG.sync.write(png, { colorType: 6 });
}

async function standIn(dir, name, script) {
  const file = path.join(dir, name);
  await writeFile(file, `#!/bin/sh\n${script}\n`);
  await chmod(file, 0o755);
  return file;
}

test('the optimiser runs once for a picture, again only for other options', async () => {
  const cacheDir = await mkdtemp(path.join(os.tmpdir(), 'fernway-png-test-'));
  const png = samplePng();
  const first = new PngOptimiser({ cacheDir });
  const optimised = await first.optimise(png, 'sample');
  assert.ok(optimised.length <= png.length);
  assert.deepEqual(await first.optimise(png, 'sample'), optimised);
  const later = new PngOptimiser({ cacheDir });
  await later.optimise(png, 'sample');
  assert.equal(first.runs + later.runs, 1, 'a cached picture ran the optimiser again');
  const otherOptions = new PngOptimiser({ cacheDir, steps: [{ ...PNG_STEPS[0], args: ['-quiet', '-o1'] }] });
  await otherOptions.optimise(png, 'sample');
  assert.equal(otherOptions.runs, 1, 'a cached result was taken for other options');
});

test('an optimiser that changes pixels, or none at all, fails the build', async () => {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'fernway-png-test-'));
  const other = path.join(dir, 'other.png');
  await writeFile(other, samplePng(1));
  // Stands in for a tool that rewrites the picture it is given: writes another one there.
  const lossy = await standIn(dir, 'lossy', `cp ${other} "$1"`);
  const optimiser = new PngOptimiser({
    cacheDir: path.join(dir, 'cache'),
    steps: [PNG_STEPS[0], { command: lossy, args: [], debianPackage: 'none' }],
  });
  await assert.rejects(optimiser.optimise(samplePng(), 'atlas.png'), /atlas\.png: .* changed its pixels/);
  await assert.rejects(optimiser.optimise(samplePng(), 'atlas.png'), /changed its pixels/, 'a rejected result was cached');
  const missing = new PngOptimiser({ cacheDir: dir, steps: [{ ...PNG_STEPS[1], command: 'advpng-absent' }] });
  await assert.rejects(missing.optimise(samplePng(), 'atlas.png'), /advpng-absent \(Debian package advancecomp/);
});
