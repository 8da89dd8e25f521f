// Shrinks the served pictures losslessly with OptiPNG (Debian package optipng).
//
// Each result is cached under its input's hash, the tool's version and its options, so a build
// with unchanged pictures runs no optimiser; a miss runs it beside the others, one per core.
// Every result is decoded and compared with its input: a picture whose pixels would change
// fails the build instead of being shipped.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, rename, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { PNG } from 'pngjs';

const run = promisify(execFile);

// Level 2 gives within 0.3 % of levels 3 to 5 at half the time of level 3 or less. The sources
// carry no ancillary chunks, so stripping only keeps the tool from adding any.
export const OPTIPNG_OPTIONS = ['-o2', '-strip', 'all'];

/** The folder shared by every checkout of this machine: a fresh build folder needs no reruns. */
export function defaultOptimisedCache() {
  const base = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  return path.join(base, 'fernway', 'png');
}

/** True when two PNG files decode to the same size and the same straight RGBA values. */
export function samePixels(a, b) {
  const x = PNG.sync.read(a);
  const y = PNG.sync.read(b);
  return x.width === y.width && x.height === y.height && x.data.equals(y.data);
}

/** Runs `task`s with at most `limit` of them at once. */
function limiter(limit) {
  let active = 0;
  const waiting = [];
  const next = () => {
    if (active >= limit || waiting.length === 0) return;
    active++;
    const { task, resolve, reject } = waiting.shift();
    task()
      .then(resolve, reject)
      .finally(() => {
        active--;
        next();
      });
  };
  return (task) =>
    new Promise((resolve, reject) => {
      waiting.push({ task, resolve, reject });
      next();
    });
}

export class PngOptimiser {
  /**
   * @param {{ cacheDir: string, command?: string, options?: string[], parallel?: number }} settings
   * `command` is OptiPNG or a stand-in taking the same arguments.
   */
  constructor({ cacheDir, command = 'optipng', options = OPTIPNG_OPTIONS, parallel = os.availableParallelism() }) {
    this.cacheDir = cacheDir;
    this.command = command;
    this.options = options;
    this.limit = limiter(parallel);
    this.runs = 0;
  }

  async version() {
    this.versionLine ??= run(this.command, ['-v']).then(
      ({ stdout }) => stdout.split('\n')[0].trim(),
      () => {
        throw new Error(`pictures need ${this.command} (Debian package optipng; scripts/setup.sh installs it)`);
      },
    );
    return this.versionLine;
  }

  /** The optimised bytes of one PNG file, from the cache when it has them. */
  async optimise(png, label) {
    const key = createHash('sha256')
      .update(`${await this.version()}\n${this.options.join(' ')}\n`)
      .update(png)
      .digest('hex');
    const cached = path.join(this.cacheDir, `${key}.png`);
    if (existsSync(cached)) return readFile(cached);
    const optimised = await this.limit(() => this.runTool(png));
    if (!samePixels(png, optimised)) {
      throw new Error(`${label}: ${this.command} ${this.options.join(' ')} changed its pixels`);
    }
    await mkdir(this.cacheDir, { recursive: true });
    // Several builds may share the cache: write aside, then rename into place.
    const partial = `${cached}.${process.pid}.partial`;
    await writeFile(partial, optimised);
    await rename(partial, cached);
    return optimised;
  }

  async runTool(png) {
    this.runs++;
    const dir = await mkdtemp(path.join(os.tmpdir(), 'fernway-png-'));
    try {
      const input = path.join(dir, 'in.png');
      const output = path.join(dir, 'out.png');
      await writeFile(input, png);
      await run(this.command, ['-quiet', ...this.options, '-out', output, input]);
      return await readFile(output);
    } finally {
      await rm(dir, { recursive: true, force: true });
    }
  }
}
