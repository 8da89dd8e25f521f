// Draws a contact sheet per picture set: every picture or frame on a grid with its name and
// size, over a checkerboard so that transparency shows.
//
//   node tools/contact-sheet.mjs [--out <dir>] [set ...]
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { PNG } from 'pngjs';
import { FONT_FAMILY } from '../art/lib/fonts.mjs';
import { buildArt, renderSvg } from './art.mjs';

const contentDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const CELL = 300;
const LABEL = 44;
const COLUMNS = 6;

function escapeXml(text) {
  return text.replace(/[<>&"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;' })[c]);
}

function sheetSvg(items) {
  const rows = Math.ceil(items.length / COLUMNS);
  const width = COLUMNS * CELL;
  const height = rows * (CELL + LABEL);
  const cells = items.map((item, i) => {
    const x = (i % COLUMNS) * CELL;
    const y = Math.floor(i / COLUMNS) * (CELL + LABEL);
    const { width: w, height: h } = item.image;
    const scale = Math.min(1, (CELL - 16) / w, (CELL - 16) / h);
    const dw = Math.round(w * scale);
    const dh = Math.round(h * scale);
    const png = new PNG({ width: w, height: h });
    item.image.data.copy(png.data);
    const href = `data:image/png;base64,${PNG.sync.write(png).toString('base64')}`;
    return `<rect x="${x}" y="${y}" width="${CELL}" height="${CELL}" fill="url(#checker)"/>
      <image x="${x + (CELL - dw) / 2}" y="${y + (CELL - dh) / 2}" width="${dw}" height="${dh}" href="${href}"/>
      <text x="${x + CELL / 2}" y="${y + CELL + 18}" font-size="16" text-anchor="middle">${escapeXml(item.name)}</text>
      <text x="${x + CELL / 2}" y="${y + CELL + 38}" font-size="14" fill="#666" text-anchor="middle">${w} x ${h}</text>`;
  });
  return {
    width,
    height,
    svg: `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" font-family="${FONT_FAMILY}">
      <defs><pattern id="checker" width="20" height="20" patternUnits="userSpaceOnUse">
        <rect width="20" height="20" fill="#ffffff"/><rect width="10" height="10" fill="#d8d8d8"/>
        <rect x="10" y="10" width="10" height="10" fill="#d8d8d8"/></pattern></defs>
      <rect width="100%" height="100%" fill="#fff"/>${cells.join('\n')}</svg>`,
  };
}

async function main() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { out: { type: 'string', default: path.join(contentDir, '..', 'build', 'contact-sheets') } },
  });
  const scratch = path.join(contentDir, '.cache', 'contact-tree');
  const sheets = await buildArt({
    artDir: path.join(contentDir, 'art'),
    outDir: path.join(scratch, 'tree'),
    extraDir: path.join(scratch, 'extra'),
    cacheDir: path.join(contentDir, '.cache', 'art'),
    only: positionals.length > 0 ? positionals : undefined,
  });
  await mkdir(values.out, { recursive: true });
  for (const sheet of sheets) {
    if (sheet.items.length === 0) continue;
    const { width, height, svg } = sheetSvg(sheet.items);
    const image = renderSvg(svg, width, height, `contact sheet ${sheet.name}`);
    const png = new PNG({ width, height });
    image.data.copy(png.data);
    const file = path.join(values.out, `${sheet.name}.png`);
    await writeFile(file, PNG.sync.write(png));
    console.log(file);
  }
}

main().catch((err) => {
  console.error(`contact sheet failed: ${err.message}`);
  process.exit(1);
});
