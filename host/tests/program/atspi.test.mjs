// The real program as a screen reader on Linux gets it: WebKitGTK hands the page to AT-SPI (the
// accessibility bus of at-spi2-core, started on demand in this D-Bus session), read here with
// the Atspi bindings as Orca would. The home page's cards, a rules screen, a question's options,
// and an option pressed through AT-SPI's action interface, which the game takes as its answer.
//   FERNWAY_PROGRAM=build/host/fernway dbus-run-session -- node --test host/tests/program/atspi.test.mjs
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { run, sleep, waitFor } from './display.mjs';
import { programSuite } from './suite.mjs';

const READER = path.join(path.dirname(fileURLToPath(import.meta.url)), 'atspi_tree.py');
/** Debian's Python, which has the Atspi introspection bindings (python3-gi, gir1.2-atspi-2.0). */
const PYTHON = '/usr/bin/python3';
/** A question's rows take no press for 300 ms after the last one; a little more here. */
const ROW_GUARD_MS = 600;

const suite = programSuite('atspi');

/** What libatspi says, and then aborts on, when the session's accessibility bus is not up yet. */
const BUS_NOT_UP = /Couldn't connect to accessibility bus/;

async function reader(...args) {
  const { code, stdout, stderr } = await run(PYTHON, [READER, ...args], suite.display.env);
  assert.equal(code, 0, stderr);
  return JSON.parse(stdout);
}

/**
 * The program's accessible objects as [role, name], once `ready` holds of them. The bus is
 * launched when the program first asks for it; a read before it answers finds nothing yet.
 */
function treeWhen(ready, what) {
  let last = [];
  return waitFor(async () => {
    const read = await run(PYTHON, [READER, 'dump'], suite.display.env);
    if (read.code !== 0 && BUS_NOT_UP.test(read.stderr)) return false;
    assert.equal(read.code, 0, read.stderr);
    last = JSON.parse(read.stdout);
    return Array.isArray(last) && ready(last) && last;
  }, `${what}; the tree was:\n${JSON.stringify(last)}`);
}

const named = (tree, role) => tree.filter(([r]) => r === role).map(([, n]) => n);

test('AT-SPI: the home page’s cards, a rules screen, a question’s options; an option pressed is the answer', { timeout: 180_000 }, async () => {
  await suite.withProgram('atspi', async (session) => {
    const home = await treeWhen((t) => named(t, 'link').length === 5, 'the home page’s five cards');
    for (const card of named(home, 'link')) assert.match(card, /^開啟第\d關「.+」：.+/);
    assert.ok(named(home, 'push button').includes('離開遊戲'));

    await session.navigate('fernway://localhost/catch.html');
    const rules = await treeWhen((t) => named(t, 'push button').includes('下一步'), 'the rules screen');
    assert.ok(named(rules, 'heading').includes('遊戲說明'), 'its heading');
    assert.ok(
      rules.some(([, n]) => n.includes('於指定時間內，左右滑動下方的手機，接住可儲存雲端發票的載具。')) ||
        (await session.execute("return document.querySelector('.access p').textContent")).startsWith('於指定時間內'),
      'its text',
    );

    // Its buttons pressed as a screen reader presses them.
    assert.equal((await reader('press', 'push button', '下一步')).pressed, true);
    await treeWhen((t) => named(t, 'push button').includes('開始遊戲'), 'the rules’ second step');
    await reader('press', 'push button', '開始遊戲');
    await waitFor(() => session.execute("return Boolean(window.game?.scene.isActive('Main'))"), 'the play');
    // No need to wait out the countdown.
    await session.execute("window.game.scene.getScene('Hud').timerMeter.reset(1)");

    const question = await treeWhen((t) => named(t, 'radio button').length === 4, 'the question’s four options');
    const options = named(question, 'radio button');
    assert.deepEqual(options.map((o) => o[0]), ['A', 'B', 'C', 'D']);
    const right = await session.execute("return window.game.scene.getScene('Quiz').rows.findIndex((r) => r.right)");
    const before = await session.execute("return window.game.registry.get('data').get('point')");
    await sleep(ROW_GUARD_MS);
    assert.equal((await reader('press', 'radio button', options[right])).pressed, true);
    await waitFor(() => session.execute("return window.game.scene.getScene('Quiz').rows.length === 0"), 'the answer to be taken');
    assert.equal(await session.execute("return window.game.registry.get('data').get('point')"), before + 50);
    await treeWhen((t) => named(t, 'push button').includes('確定'), 'the answer’s button');
  });
});
