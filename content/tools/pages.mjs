// Writes the home page and the five game pages, which share one template.
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { GAME_NAMES } from '../src/framework/gameNames.mjs';

export async function buildPages({ contentDir, outDir }) {
  const pagesDir = path.join(contentDir, 'pages');
  await writeFile(path.join(outDir, 'index.html'), await readFile(path.join(pagesDir, 'index.html')));
  const template = await readFile(path.join(pagesDir, 'game.html'), 'utf8');
  if (!template.includes('{{game}}')) throw new Error('pages/game.html has no {{game}} slot');
  for (const game of GAME_NAMES) {
    await writeFile(path.join(outDir, `${game}.html`), template.replaceAll('{{game}}', game));
  }
}
