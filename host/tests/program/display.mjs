// An X display for the program under test: Xvfb, with openbox as the window manager (maximizing
// and restoring need one), inside a D-Bus session so that single-instance apps would show.
import { spawn } from 'node:child_process';
import { once } from 'node:events';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function startDisplay({ width = 2560, height = 1440 } = {}) {
  // -displayfd picks a free display number and tells it on the given descriptor. -noreset: by
  // default the server resets whenever its last client leaves, and a client connecting meanwhile
  // is turned away; the first probe below leaving before openbox had connected did that to
  // openbox now and then on a busy machine, and the display then had no window manager at all.
  const screen = `${width}x${height}x24`;
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp', '-noreset'], {
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  let text = '';
  for await (const chunk of xvfb.stdio[3]) {
    text += chunk;
    if (text.includes('\n')) break;
  }
  const display = `:${text.trim()}`;
  const env = { ...process.env, DISPLAY: display };
  delete env.WAYLAND_DISPLAY;
  const wm = spawn('openbox', ['--sm-disable'], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let wmSaid = '';
  wm.stderr.on('data', (d) => (wmSaid += d));
  const stop = async () => {
    for (const child of [wm, xvfb]) {
      if (child.exitCode === null && child.signalCode === null) {
        child.kill('SIGTERM');
        await once(child, 'exit');
      }
    }
  };
  // openbox owns the WM selection once it answers for the root window's supporting check.
  const end = Date.now() + 60_000;
  for (;;) {
    const probe = spawn('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'], { env, stdio: 'pipe' });
    let out = '';
    probe.stdout.on('data', (d) => (out += d));
    await once(probe, 'exit');
    if (out.includes('window id')) break;
    if (wm.exitCode !== null || Date.now() > end) {
      await stop();
      throw new Error(`no window manager on display ${display}: ${wmSaid.trim() || 'openbox did not answer'}`);
    }
    await sleep(50);
  }
  return {
    env,
    display,
    stop,
  };
}

// Runs a command to completion; resolves with its exit code and output (a Buffer if `binary`).
export async function run(command, args, env, { binary = false } = {}) {
  const child = spawn(command, args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
  const out = [];
  let stderr = '';
  child.stdout.on('data', (d) => out.push(d));
  child.stderr.on('data', (d) => (stderr += d));
  const [code] = await once(child, 'close');
  const stdout = Buffer.concat(out);
  return { code, stdout: binary ? stdout : stdout.toString(), stderr };
}

// The X ids of the windows titled `title`, as the window manager lists them.
export async function windowIds(env, title) {
  const { stdout } = await run('wmctrl', ['-l'], env);
  return stdout
    .split('\n')
    .filter((line) => line.trimEnd().endsWith(` ${title}`))
    .map((line) => line.split(/\s+/)[0]);
}

// Polls `check` until it returns something truthy, and returns that.
export async function waitFor(check, what, ms = 60_000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

export { sleep };
