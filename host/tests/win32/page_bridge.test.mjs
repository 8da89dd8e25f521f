// The Windows page bridge as WebView2 runs it at every document's creation, here under Node
// against a stand-in for `window.chrome.webview`: requests go out numbered, each answer settles
// its own request, and only the content origin's top frame gets `window.shell`.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

const ORIGIN = 'http://fernway.localhost';
const source = readFileSync(new URL('../../src/platform/win32/page_bridge.js', import.meta.url), 'utf8');

// Runs the bridge in a page of `origin`; `top` false makes it a frame inside another page.
function page(origin = ORIGIN, { top = true } = {}) {
  const listeners = [];
  const posted = [];
  const webview = {
    addEventListener: (type, listener) => type === 'message' && listeners.push(listener),
    postMessage: (text) => posted.push(JSON.parse(text)),
  };
  const window = { chrome: { webview }, location: { origin } };
  window.top = top ? window : {};
  const context = vm.createContext({ window, location: window.location });
  // The program fills in the origin the same way: a JSON string in place of ORIGIN.
  vm.runInContext(source.replace(/\(ORIGIN\);\s*$/, `(${JSON.stringify(ORIGIN)});`), context);
  return {
    shell: window.shell,
    posted,
    answer: (data) => listeners.forEach((listener) => listener({ data })),
  };
}

test('a request goes out numbered and its reply resolves it with the payload', async () => {
  const { shell, posted, answer } = page();
  const first = shell.invoke('window.title');
  const second = shell.invoke('window.close', { label: 'main' });
  assert.deepEqual(posted.map((p) => p.id), [0, 1]);
  assert.deepEqual(JSON.parse(posted[1].message), { command: 'window.close', args: { label: 'main' } });
  assert.deepEqual(JSON.parse(posted[0].message), { command: 'window.title', args: {} });

  // Answers in any order, each to its own request; an unknown id changes nothing.
  answer({ id: 7, ok: true, payload: '"stray"' });
  answer({ id: 1, ok: true, payload: 'null' });
  answer({ id: 0, ok: true, payload: '"雲杉漫遊記"' });
  assert.equal(await second, null);
  assert.equal(await first, '雲杉漫遊記');
});

test('a refusal rejects with the shell\'s reason, and arguments that are not JSON never leave', async () => {
  const { shell, posted, answer } = page();
  const refused = shell.invoke('window.setSize', { width: 1 });
  answer({ id: 0, ok: false, payload: 'window.setSize is not allowed' });
  await assert.rejects(refused, { message: 'window.setSize is not allowed' });

  await assert.rejects(shell.invoke('window.title', { big: 1n }), { name: 'TypeError' });
  assert.equal(posted.length, 1);
  assert.ok(Object.isFrozen(shell));
});

test('another origin\'s page and a frame get no shell', () => {
  for (const [origin, options] of [
    ['https://example.org', {}],
    ['http://fernway.localhost.example.org', {}],
    [ORIGIN, { top: false }],
  ]) {
    assert.equal(page(origin, options).shell, undefined, `${origin} ${JSON.stringify(options)}`);
  }
});
