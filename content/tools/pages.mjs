// Writes the home page with a card for every game, and a page per game from the one game page
// template; and the style rules each game adds: its card's picture, its page's background and
// the colour of its side masks.
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { GAMES, stageOf } from '../src/games.mjs';

/** Replaces the template's one `{{slot}}` with `text`, failing on a template without it. */
function fillSlot(template, slot, text, file) {
  const marker = `{{${slot}}}`;
  if (!template.includes(marker)) throw new Error(`${file} has no ${marker} slot`);
  return template.replaceAll(marker, text);
}

function cardLink(game) {
  const stage = stageOf(game);
  const name = `開啟第${stage}關「${game.title}」：${game.card.summary}`;
  return `<div class="game__item"><a class="game__event game__event--e${stage}" href="./${game.name}.html" aria-label="${name}"></a></div>`;
}

export async function buildPages({ contentDir, outDir }) {
  const pagesDir = path.join(contentDir, 'pages');
  const home = await readFile(path.join(pagesDir, 'index.html'), 'utf8');
  // The slot stands indented on a line of its own, and so does every card.
  const indent = /^( *)\{\{cards\}\}/m.exec(home)?.[1] ?? '';
  const cards = GAMES.map(cardLink).join(`\n${indent}`);
  await writeFile(path.join(outDir, 'index.html'), fillSlot(home, 'cards', cards, 'pages/index.html'));
  const template = await readFile(path.join(pagesDir, 'game.html'), 'utf8');
  for (const { name } of GAMES) {
    await writeFile(path.join(outDir, `${name}.html`), fillSlot(template, 'game', name, 'pages/game.html'));
  }
}

/** The style rules of every game, to follow the shared style sheet. */
export function gameStyles() {
  const rules = GAMES.flatMap((game) => [
    `.game__event--e${stageOf(game)} { background-image: url(../assets/images/${game.card.picture}); }`,
    `.app--${game.name} { background-image: url(../assets/game-assets/${game.backdrop.picture}); }`,
    `.app--mask-${game.name} { background-color: ${game.backdrop.mask}; }`,
  ]);
  return `${rules.join('\n')}\n`;
}
