// Shrinks the served pictures losslessly: OptiPNG picks each picture's colour type, filters and
// deflate settings, then AdvanceCOMP's advpng deflates the result again with 7-Zip's encoder
// (Debian packages optipng and advancecomp).
//
// Each result is cached under its input's hash, the tools' executables and their arguments, so
// a build with unchanged pictures runs no tool; misses run beside each other, one per core.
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

// Measured on the 39 pictures with two cores: optipng -o2 takes 13.3 MB to 8.56 MB in 21 s
// (levels 3 to 5 save under 0.3 % more in two to seven times as long); advpng -z -2 then saves
// 280 KB more in 14 s (its -3 saves less and takes 80 s). The sources carry no ancillary
// chunks; stripping only keeps a tool from adding any.
export const PNG_STEPS = [
  { command: 'optipng', args: ['-quiet', '-o2', '-strip', 'all'], debianPackage: 'optipng' },
  { command: 'advpng', args: ['-q', '-z', '-2'], debianPackage: 'advancecomp' },
];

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

/** The executable that `command` names, as the shell would find it. */
function executable(command) {
  const dirs = command.includes('/') ? [''] : (process.env.PATH ?? '').split(path.delimiter);
  return dirs.map((d) => path.resolve(d, command)).find((f) => existsSync(f));
}

export class PngOptimiser {
  /**
   * @param {{ cacheDir: string, steps?: typeof PNG_STEPS, parallel?: number }} settings
   * Each step's command rewrites the PNG file named after its arguments in place.
   */
  constructor({ cacheDir, steps = PNG_STEPS, parallel = os.availableParallelism() }) {
    this.cacheDir = cacheDir;
    this.steps = steps;
    this.limit = limiter(parallel);
    this.runs = 0;
  }

  /** What the cache key holds of the tools: each one's executable bytes and arguments. */
  async version() {
    this.tools ??= Promise.all(
      this.steps.map(async ({ command, args, debianPackage }) => {
        const file = executable(command);
        if (!file) {
          throw new Error(`pictures need ${command} (Debian package ${debianPackage}; scripts/setup.sh installs it)`);
        }
        const digest = createHash('sha256').update(await readFile(file)).digest('hex');
        return `${command} ${digest} ${args.join(' ')}`;
      }),
    ).then((lines) => lines.join('\n'));
    return this.tools;
  }

  /** The optimised bytes of one PNG file, from the cache when it has them. */
  async optimise(png, label) {
    const key = createHash('sha256')
      .update(`${await this.version()}\n`)
      .update(png)
      .digest('hex');
    const cached = path.join(this.cacheDir, `${key}.png`);
    if (existsSync(cached)) return readFile(cached);
    const optimised = await this.limit(() => this.runTools(png));
    if (!samePixels(png, optimised)) {
      throw new Error(`${label}: ${this.steps.map((s) => s.command).join(', ')} changed its pixels`);
    }
    await mkdir(this.cacheDir, { recursive: true });
    // Several builds may share the cache: write aside, then rename into place.
    const partial = `${cached}.${process.pid}.partial`;
    await writeFile(partial, optimised);
    await rename(partial, cached);
    return optimised;
  }

  async runTools(png) {
    this.runs++;
    const dir = await mkdtemp(path.join(os.tmpdir(), 'fernway-png-'));
    try {
      const file = path.join(dir, 'picture.png');
      await writeFile(file, png);
      for (const { command, args } of this.steps) await run(command, [...args, file]);
      return await readFile(file);
    } finally {
      await rm(dir, { recursive: true, force: true });
    }
  }
}
