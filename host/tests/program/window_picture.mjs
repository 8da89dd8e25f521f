// Pictures of a window as the X server shows it (xwd), for windows whose page WebDriver cannot
// reach: compared by sampling, never pixel by pixel.
import { run } from './display.mjs';

const HEADER_FIELDS = 25;
const SAMPLES_PER_SIDE = 40;

/** Colours of the window `id` on a grid of samples: an array of [r, g, b]. */
export async function windowSamples(id, env) {
  const picture = await xwd(id, env);
  const header = (i) => picture.readUInt32BE(i * 4);
  const headerSize = header(0);
  const [width, height] = [header(4), header(5)];
  const bitsPerPixel = header(11);
  const bytesPerLine = header(12);
  const colours = header(19);
  const littleEndian = header(7) === 0;
  if (bitsPerPixel !== 32) throw new Error(`xwd gave ${bitsPerPixel} bits per pixel`);
  const pixels = headerSize + colours * 12;
  const samples = [];
  for (let gy = 0; gy < SAMPLES_PER_SIDE; gy++) {
    for (let gx = 0; gx < SAMPLES_PER_SIDE; gx++) {
      const x = Math.floor(((gx + 0.5) * width) / SAMPLES_PER_SIDE);
      const y = Math.floor(((gy + 0.5) * height) / SAMPLES_PER_SIDE);
      const at = pixels + y * bytesPerLine + x * 4;
      const v = littleEndian ? picture.readUInt32LE(at) : picture.readUInt32BE(at);
      samples.push([(v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff]);
    }
  }
  return samples;
}

/** Mean difference of two sample sets per colour channel, 0..255. */
export function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i++) {
    for (let c = 0; c < 3; c++) sum += Math.abs(a[i][c] - b[i][c]);
  }
  return sum / (a.length * 3);
}

/** The share of samples, 0..1, that have the most common colour. */
export function uniformity(samples) {
  const counts = new Map();
  for (const s of samples) counts.set(s.join(), (counts.get(s.join()) ?? 0) + 1);
  return Math.max(...counts.values()) / samples.length;
}

// xwd walks every window on the screen to learn their visuals; one that another client destroys
// meanwhile (a web view's page process ending) fails the picture with BadWindow. Such a picture
// is taken again; any other failure, or the same one three times, is an error.
const XWD_ATTEMPTS = 3;

async function xwd(id, env) {
  for (let attempt = 1; ; attempt++) {
    const { code, stdout, stderr } = await run('xwd', ['-silent', '-id', id], env, { binary: true });
    if (code === 0) return stdout;
    if (!/BadWindow/.test(stderr) || attempt === XWD_ATTEMPTS) throw new Error(`xwd failed: ${stderr}`);
  }
}
