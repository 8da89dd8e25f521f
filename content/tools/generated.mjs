// The TypeScript written beside the sources (content/generated/, never edited or committed): the
// frame names of every atlas, from the artwork, and the list of game profiles the page script
// builds its games from, from the game list. The content build writes both, and so does
// `node tools/frame-types.mjs` for a typecheck before any build.
import { existsSync } from 'node:fs';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { GAME_NAMES } from '../src/games.mjs';

const GENERATED_DIR = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../generated');
export const FRAME_TYPES_FILE = path.join(GENERATED_DIR, 'atlasFrames.ts');
const GAME_PROFILES_FILE = path.join(GENERATED_DIR, 'gameProfiles.ts');

/** Writes a generated file, leaving an unchanged one alone so that watchers stay quiet. */
export async function writeGenerated(file, text) {
  if (existsSync(file) && (await readFile(file, 'utf8')) === text) return;
  await mkdir(path.dirname(file), { recursive: true });
  await writeFile(file, text);
}

/**
 * Every game's profile (`<name>Profile` of its `profile.ts`), keyed and ordered as the list. The
 * imports go by name, so that the menu's order leaves the order the modules load in alone.
 */
export function gameProfilesModule() {
  const lines = [
    '// Written by tools/generated.mjs from the game list (src/games.mjs) at every content build; never edited or committed.',
    "import type { GameName, GameProfile } from '../src/framework/GameProfile';",
    ...GAME_NAMES.toSorted().map((name) => `import { ${name}Profile } from '../src/games/${name}/profile';`),
    '',
    '/** Each game\'s profile under its name, in the order of the game list. */',
    'export const GAME_PROFILES = {',
    ...GAME_NAMES.map((name) => `  ${name}: ${name}Profile,`),
    '} as const satisfies { readonly [N in GameName]: GameProfile<N> };',
    '',
  ];
  return lines.join('\n');
}

export async function writeGameProfiles() {
  await writeGenerated(GAME_PROFILES_FILE, gameProfilesModule());
}
