// The program's processes as /proc shows them: who descends from whom, and how much memory each
// holds (PSS, so that pages shared between the program and its web processes count once).
import { readdir, readFile } from 'node:fs/promises';

async function statOf(pid) {
  const text = await readFile(`/proc/${pid}/stat`, 'utf8').catch(() => null);
  if (text === null) return null;
  // The name stands in parentheses and may hold spaces; the parent's id follows the state.
  const close = text.lastIndexOf(')');
  const name = text.slice(text.indexOf('(') + 1, close);
  const [, parent] = text.slice(close + 2).split(' ');
  return { pid: Number(pid), name, parent: Number(parent) };
}

/** CPU ticks (user + system) that process `pid` has used so far; 0 once it is gone. */
export async function cpuTicks(pid) {
  const text = await readFile(`/proc/${pid}/stat`, 'utf8').catch(() => '');
  if (!text) return 0;
  const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
  return Number(fields[11]) + Number(fields[12]);
}

/** Every living process below `root`, as {pid, name, parent}. */
export async function descendants(root) {
  const entries = await readdir('/proc');
  const all = (await Promise.all(entries.filter((e) => /^\d+$/.test(e)).map(statOf))).filter(Boolean);
  const below = new Set([root]);
  const found = [];
  // Parents have lower ids only until ids wrap, so repeat until nothing new turns up.
  for (let grew = true; grew; ) {
    grew = false;
    for (const p of all) {
      if (!below.has(p.pid) && below.has(p.parent)) {
        below.add(p.pid);
        found.push(p);
        grew = true;
      }
    }
  }
  return found;
}

/** The processes below `root` named `name` (the kernel keeps the first 15 characters). */
export async function named(root, name) {
  return (await descendants(root)).filter((p) => p.name === name.slice(0, 15));
}

/**
 * One process's memory in KiB, zeros once it has gone: `pss`, its proportional set size, and
 * `private`, the pages it alone maps, which other programs mapping the same libraries leave alone.
 */
export async function memoryKiB(pid) {
  const text = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8').catch(() => '');
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(text)?.[1] ?? 0);
  return { pss: field('Pss'), private: field('Private_Clean') + field('Private_Dirty') };
}

/** Proportional set size of one process in KiB, or 0 once it has gone. */
export async function pssKiB(pid) {
  return (await memoryKiB(pid)).pss;
}

/** The first child process of `parent` whose command name starts with `prefix`, or null. */
export async function childNamed(parent, prefix) {
  for (const name of await readdir('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = await readFile(`/proc/${name}/stat`, 'utf8').catch(() => '');
    const comm = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
    const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (ppid === parent && comm.startsWith(prefix)) return Number(name);
  }
  return null;
}
