// The page bridge as a web view runs it at every document's creation, here under Node against a
// stand-in for each web view's channel: requests go out numbered in one envelope, each answer settles its own
// request, and only the content origin's top frame gets `window.shell`.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

const ORIGIN = 'http://fernway.localhost';
const COMMANDS = ['app.info', 'window.title', 'window.close'];
const source = readFileSync(new URL('../../src/core/page_bridge.js', import.meta.url), 'utf8');
const CALL = '(ORIGIN, COMMANDS, CHANNEL, HANDLER);';
assert.ok(source.trimEnd().endsWith(CALL), 'the script ends with the call the program fills in');

// WebView2: requests by postMessage, answers as message events (`answer` sends one).
function messageEvent() {
  const listeners = [];
  const posted = [];
  const webview = {
    addEventListener: (type, listener) => type === 'message' && listeners.push(listener),
    postMessage: (text) => posted.push(JSON.parse(text)),
  };
  return {
    name: 'message-event',
    globals: { chrome: { webview } },
    posted,
    answer: (data) => listeners.forEach((listener) => listener({ data })),
  };
}

// WebKit: postMessage's Promise brings the answer; `answer` settles the request it names.
function promiseReply() {
  const posted = [];
  const waiting = new Map();
  const shell = {
    postMessage: (text) => {
      if (typeof text !== 'string') return Promise.reject(new Error('malformed message'));
      const request = JSON.parse(text);
      posted.push(request);
      return new Promise((resolve, reject) => waiting.set(request.id, { resolve, reject }));
    },
  };
  return {
    name: 'promise-reply',
    globals: { webkit: { messageHandlers: { shell } } },
    posted,
    answer: (data) => waiting.get(data.id)?.resolve(JSON.stringify(data)),
    fail: (id, reason) => waiting.get(id).reject(new Error(reason)),
  };
}

// Runs the bridge in a page of `origin` over `channel`; `top` false makes it a frame.
function page(channel, origin = ORIGIN, { top = true } = {}) {
  const window = { ...channel.globals, location: { origin } };
  window.top = top ? window : {};
  const context = vm.createContext({ window, location: window.location });
  const call = `(${[ORIGIN, COMMANDS, channel.name, 'shell'].map((v) => JSON.stringify(v)).join(', ')});`;
  vm.runInContext(source.replace(CALL, call), context);
  return { ...channel, shell: window.shell };
}

for (const make of [messageEvent, promiseReply]) {
  const channel = make().name;

  test(`${channel}: a request goes out numbered and its reply resolves it with the payload`, async () => {
    const { shell, posted, answer } = page(make());
    const first = shell.invoke('window.title');
    const second = shell.invoke('window.close', { label: 'main' });
    assert.deepEqual(posted, [
      { id: 0, command: 'window.title', args: {} },
      { id: 1, command: 'window.close', args: { label: 'main' } },
    ]);

    // Answers in any order, each to its own request; an unknown id changes nothing.
    answer({ id: 7, ok: true, payload: 'stray' });
    answer({ id: 1, ok: true, payload: null });
    answer({ id: 0, ok: true, payload: '雲杉漫遊記' });
    assert.equal(await second, null);
    assert.equal(await first, '雲杉漫遊記');
  });

  test(`${channel}: a refusal rejects with the shell's reason, and arguments that are not JSON never leave`, async () => {
    const { shell, posted, answer } = page(make());
    const refused = shell.invoke('window.setSize', { width: 1 });
    answer({ id: 0, ok: false, payload: 'window.setSize is not allowed' });
    await assert.rejects(refused, { message: 'window.setSize is not allowed' });

    await assert.rejects(shell.invoke('window.title', { big: 1n }), { name: 'TypeError' });
    assert.equal(posted.length, 1);
    assert.ok(Object.isFrozen(shell));
    assert.deepEqual([...shell.commands], COMMANDS);
  });

  test(`${channel}: another origin's page and a frame get no shell`, () => {
    for (const [origin, options] of [
      ['https://example.org', {}],
      ['http://fernway.localhost.example.org', {}],
      [ORIGIN, { top: false }],
    ]) {
      assert.equal(page(make(), origin, options).shell, undefined, `${origin} ${JSON.stringify(options)}`);
    }
  });
}

test('message-event: an answer posted as text settles its request as an object does', async () => {
  const { shell, answer } = page(messageEvent());
  const title = shell.invoke('window.title');
  answer('not json');
  answer(JSON.stringify({ id: 0, ok: true, payload: '雲杉漫遊記' }));
  assert.equal(await title, '雲杉漫遊記');
});

test('promise-reply: a request the channel refuses rejects, and later ones still settle', async () => {
  const { shell, answer, fail } = page(promiseReply());
  const refused = shell.invoke('window.title');
  fail(0, 'malformed message');
  await assert.rejects(refused, { message: 'malformed message' });
  const next = shell.invoke('app.info');
  answer({ id: 1, ok: true, payload: { name: 'x' } });
  assert.equal((await next).name, 'x');
});
