// Builds the served content tree: pages, style sheet, scripts, pictures and atlases.
//
//   node tools/build.mjs --out <tree> [--extra <dir>] [--cache <dir>] [--png-cache <dir>] [--dev]
//
// <tree> receives exactly the files the program serves; <dir> receives the icons the host
// compiles in or installs. Renders are cached in --cache, optimised pictures in --png-cache
// (default ${XDG_CACHE_HOME:-~/.cache}/fernway/png). Generated files are never committed.
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import * as esbuild from 'esbuild';
import { bundleScripts } from './bundle.mjs';
import { buildArt } from './art.mjs';
import { PngOptimiser, defaultOptimisedCache } from './png-optimiser.mjs';
import { buildPages, gameStyles } from './pages.mjs';
import { validateQuestionBank } from './questions.mjs';
import { FRAME_TYPES_FILE, writeGameProfiles } from './generated.mjs';

const contentDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

async function buildStyles(outDir, minify) {
  const normalize = await readFile(
    path.join(contentDir, 'node_modules/normalize.css/normalize.css'),
    'utf8',
  );
  const ours = await readFile(path.join(contentDir, 'styles/main.css'), 'utf8');
  const { code } = await esbuild.transform(`${normalize}\n${ours}\n${gameStyles()}`, { loader: 'css', minify });
  await mkdir(path.join(outDir, 'css'), { recursive: true });
  await writeFile(path.join(outDir, 'css/main.css'), code);
}

async function main() {
  // A slip in the hand-edited question bank must stop the build before anything is written.
  validateQuestionBank(path.join(contentDir, 'data/question-bank.json'));

  const { values } = parseArgs({
    options: {
      out: { type: 'string' },
      extra: { type: 'string' },
      cache: { type: 'string' },
      'png-cache': { type: 'string' },
      dev: { type: 'boolean', default: false },
    },
  });
  if (!values.out) throw new Error('usage: build.mjs --out <tree> [--extra <dir>] [--cache <dir>]');
  const outDir = path.resolve(values.out);
  const extraDir = path.resolve(values.extra ?? path.join(outDir, '..', 'content-extra'));
  const cacheDir = path.resolve(values.cache ?? path.join(contentDir, '.cache', 'art'));
  const minify = !values.dev;
  const optimiser = new PngOptimiser({ cacheDir: path.resolve(values['png-cache'] ?? defaultOptimisedCache()) });
  // Fail on a missing optimiser before anything is written.
  await optimiser.version();

  // Start from an empty tree so that a removed source never leaves a stale file behind.
  await rm(outDir, { recursive: true, force: true });
  await mkdir(outDir, { recursive: true });

  await buildPages({ contentDir, outDir });
  await buildStyles(outDir, minify);
  await writeGameProfiles();
  // The art first: it writes the frame names and words that the scripts import.
  await buildArt({
    artDir: path.join(contentDir, 'art'),
    outDir,
    extraDir,
    cacheDir,
    typesFile: FRAME_TYPES_FILE,
    optimiser,
  });
  if (optimiser.runs > 0) console.log(`content build: ${optimiser.runs} pictures optimised`);
  await bundleScripts({ contentDir, outDir, minify });
}

main().catch((err) => {
  console.error(`content build failed: ${err.message}`);
  process.exit(1);
});
