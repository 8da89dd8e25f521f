// The installers' windows under wine, as a player meets them: found by name, read back through
// the system's API (fernway_read_dialog.exe), and answered with keys.
import { run, waitFor } from '../../../host/tests/program/display.mjs';
import { wine } from '../../../host/tests/win32/wine.mjs';

const readDialog = process.env.FERNWAY_READ_DIALOG;

// The visible X windows whose name matches `pattern`, with their names.
export async function windowsNamed(pattern, env) {
  const found = await run('xdotool', ['search', '--onlyvisible', '--name', pattern], env);
  const ids = found.stdout.trim().split('\n').filter(Boolean);
  return Promise.all(ids.map(async (id) => {
    const name = await run('xdotool', ['getwindowname', id], env);
    return { id, name: name.stdout.replace(/\n$/, '') };
  }));
}

// A window named like `pattern` (not one of `except`) showing a control with `text`: its X id
// and what the dialog reader read from it; null if there is none.
export async function findText(pattern, text, env, except = []) {
  for (const { id, name } of await windowsNamed(pattern, env)) {
    if (except.includes(id)) continue;
    const read = await run(wine, [readDialog, name], env);
    if (read.code !== 0) continue;
    const dialog = JSON.parse(read.stdout);
    if (dialog.controls.some((c) => c.visible && c.text === text)) return { id, dialog };
  }
  return null;
}

export const waitForText = (pattern, text, env) =>
  waitFor(() => findText(pattern, text, env), `a window named ${pattern} showing ${text}`);

// Presses `key` in the window with X id `id`, as the player would, until `done()` gives
// something, and returns that. Wine may drop a key that comes just as its window is
// activated: the key is pressed again when nothing has come of it for a while.
export function pressUntil(id, key, env, done, what) {
  return waitFor(async () => {
    const already = await done();
    if (already) return already;
    // Bounded: activating a window that is gone, or that a dialog of its own covers, may
    // never be confirmed; and the key then goes nowhere else.
    const activated = await run('timeout', ['5', 'xdotool', 'windowactivate', '--sync', id], env);
    if (activated.code === 0) await run('xdotool', ['key', key], env);
    return waitFor(done, what, 2000).catch(() => null);
  }, what);
}

