// Writes generated/atlasFrames.ts (the frame names of every atlas, as types) without rendering
// anything, for a typecheck run before any content build:
//
//   node tools/frame-types.mjs
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadPictureSets, writeFrameTypes } from './art.mjs';

const contentDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
await writeFrameTypes(await loadPictureSets(path.join(contentDir, 'art')), path.join(contentDir, 'generated/atlasFrames.ts'));
