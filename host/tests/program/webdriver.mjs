// A small W3C WebDriver client over fetch, for WebKitWebDriver driving the real program.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { sleep, waitFor } from './display.mjs';
import { descendants } from './processes.mjs';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const WRAPPER = path.join(path.dirname(fileURLToPath(import.meta.url)), 'run-program.sh');

export const HOME = 'fernway://localhost/index.html';

async function freePort() {
  const server = net.createServer();
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address();
  server.close();
  await once(server, 'close');
  return port;
}

export async function startDriver(env, args = []) {
  const port = await freePort();
  const child = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1', ...args], {
    env,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let log = '';
  child.stderr.on('data', (d) => (log += d));
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; ; i++) {
    try {
      const res = await fetch(`${base}/status`);
      if (res.ok) break;
    } catch {
      if (i > 200) throw new Error(`WebKitWebDriver did not start: ${log}`);
      await sleep(25);
    }
  }
  return {
    base,
    pid: child.pid,
    log: () => log,
    async stop() {
      if (child.exitCode === null) {
        child.kill('SIGTERM');
        await once(child, 'exit');
      }
    },
  };
}

export class WebDriverError extends Error {}

async function call(base, method, path, body) {
  const res = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await res.json().catch(() => ({}));
  if (!res.ok) {
    throw new WebDriverError(`${method} ${path}: ${json.value?.error} ${json.value?.message}`);
  }
  return json.value;
}

// One session: one run of the program, started with --automation by WebKitWebDriver.
export class Session {
  static async start(driver, binary, args = ['--automation']) {
    const value = await call(driver.base, 'POST', '/session', {
      capabilities: {
        alwaysMatch: { 'webkitgtk:browserOptions': { binary, args } },
      },
    });
    return new Session(driver.base, value.sessionId);
  }

  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  cmd(method, path, body) {
    return call(this.base, method, `/session/${this.id}${path}`, body);
  }

  navigate(url) {
    return this.cmd('POST', '/url', { url });
  }

  url() {
    return this.cmd('GET', '/url');
  }

  execute(script, args = []) {
    return this.cmd('POST', '/execute/sync', { script, args });
  }

  executeAsync(script, args = []) {
    return this.cmd('POST', '/execute/async', { script, args });
  }

  // Calls window.shell.invoke in the page; resolves to {ok, value} or {ok: false, error}.
  invoke(command, args) {
    return this.executeAsync(
      `const done = arguments[arguments.length - 1];
       window.shell.invoke(arguments[0], arguments[1]).then(
         (value) => done({ ok: true, value }),
         (error) => done({ ok: false, error: String(error && error.message) }));`,
      [command, args],
    );
  }

  async find(selector) {
    const value = await this.cmd('POST', '/element', { using: 'css selector', value: selector });
    return value[ELEMENT];
  }

  text(element) {
    return this.cmd('GET', `/element/${element}/text`);
  }

  click(element) {
    return this.cmd('POST', `/element/${element}/click`, {});
  }

  // A mouse press and release at a point of the viewport, in CSS pixels.
  async pressAt(x, y) {
    const actions = [
      { type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' },
      { type: 'pointerDown', button: 0 },
      { type: 'pause', duration: 50 },
      { type: 'pointerUp', button: 0 },
    ];
    await this.cmd('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }],
    });
  }

  // Waits until the page at `pathname` is shown and loaded; a session lost meanwhile is no error.
  showsPage(pathname, timeout) {
    const now = 'return document.readyState === "complete" && location.pathname';
    return waitFor(async () => (await this.execute(now).catch(() => '')) === pathname, pathname, timeout);
  }

  // Goes home the page's own way, as its buttons do, and waits for the home page. From a game the
  // home page comes in a new page process (a WebDriver "navigate" never does), and the session may
  // end with the old one; the next command opens another.
  async leaveForHome() {
    await this.execute("location.assign('./')").catch(() => {});
    await this.showsPage('/');
  }

  async end() {
    await this.cmd('DELETE', '').catch(() => {});
  }
}

// A session on a program that runs already, through a driver attached to it (startAttached).
// The program ends a session whenever the page's process ends, which leaving a game for the home
// page does; a command that finds its session gone opens a new one on the same window and is sent
// again, so that callers drive one window throughout. The command that made the page's process
// end may itself fail ("unknown error"): the page it ran in is gone.
export class AttachedSession extends Session {
  constructor(base) {
    super(base, null);
  }

  async attach() {
    this.id = (await call(this.base, 'POST', '/session', { capabilities: {} })).sessionId;
  }

  async cmd(method, path, body) {
    try {
      return await super.cmd(method, path, body);
    } catch (error) {
      if (!(error instanceof WebDriverError) || !/invalid session id/.test(error.message)) throw error;
      await this.attach();
      return super.cmd(method, path, body);
    }
  }
}

async function accepts(port) {
  const socket = net.connect(port, '127.0.0.1');
  try {
    await once(socket, 'connect');
    return true;
  } catch {
    return false;
  } finally {
    socket.destroy();
  }
}

// Starts `program` with --automation and WebKit's inspector server on a free local port, and
// WebKitWebDriver attached to it (--target) rather than starting it. Returns the program's pid,
// `processes()` (the program and everything below it), the session, the program's end
// (`exitStatus()`: its exit code, or the signal that ended it), the end of what it wrote
// (`log()`) and `stop()`. `args` follow --automation on the program's command line.
export async function startAttached(program, env, args = []) {
  const inspector = await freePort();
  const child = spawn(program, ['--automation', ...args], {
    env: { ...env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}` },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let log = '';
  // GLib writes its debug and info lines to stdout, the rest to stderr.
  for (const stream of [child.stdout, child.stderr]) stream.on('data', (d) => (log = (log + d).slice(-65_536)));
  const exited = once(child, 'exit').then(([code, signal]) => String(code ?? signal));
  let driver = null;
  try {
    await waitFor(() => child.exitCode === null && accepts(inspector), "the program's inspector server");
    driver = await startDriver(env, [`--target=127.0.0.1:${inspector}`]);
    const session = new AttachedSession(driver.base);
    await session.attach();
    return {
      pid: child.pid,
      session,
      processes: async () => [{ pid: child.pid, name: path.basename(program).slice(0, 15) }, ...(await descendants(child.pid))],
      exitStatus: () => exited,
      log: () => log,
      async stop() {
        await session.end();
        await driver.stop();
        if (child.exitCode === null && child.signalCode === null) {
          child.kill('SIGTERM');
          await exited;
        }
      },
    };
  } catch (error) {
    await driver?.stop();
    child.kill('SIGTERM');
    throw error;
  }
}

// Runs `body` with `program` started through WebDriver on the home page; the driver takes one
// session at a time, so it always ends. The program runs under run-program.sh, which writes its
// exit status to `exitFile`: `session.exitStatus()` waits for the program's end.
export async function withProgram(driver, program, exitFile, body) {
  const session = await Session.start(driver, WRAPPER, [program, exitFile, '--automation']);
  session.exitStatus = () =>
    waitFor(() => readFile(exitFile, 'utf8').then((t) => t.trim(), () => ''), 'the program to end');
  try {
    await session.navigate(HOME);
    await body(session);
  } finally {
    await session.end();
  }
}
