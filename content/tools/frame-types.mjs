// Writes content/generated/ (the frame names of every atlas and the list of game profiles) without
// rendering anything, for a typecheck run before any content build:
//
//   node tools/frame-types.mjs
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadPictureSets, writeFrameTypes } from './art.mjs';
import { FRAME_TYPES_FILE, writeGameProfiles } from './generated.mjs';

const contentDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
await writeFrameTypes(await loadPictureSets(path.join(contentDir, 'art')), FRAME_TYPES_FILE);
await writeGameProfiles();
