// Real key events in the real program: xdotool types on the X server, as a keyboard would, into
// the program's window under Xvfb and openbox; what the page made of them is read through
// WebKitWebDriver. Tab and Enter on the home page, Enter on the rules, the Catch phone slid by
// held arrows, the keys again after another window took the focus or the window was minimised,
// and a question opened with D held.
//   FERNWAY_PROGRAM=build/host/fernway dbus-run-session -- node --test host/tests/program/keys.test.mjs
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { test } from 'node:test';
import { run, waitFor, windowIds } from './display.mjs';
import { programSuite } from './suite.mjs';
import { PRODUCT_NAME } from '../identity.mjs';

const suite = programSuite('keys');
const TITLE = PRODUCT_NAME;
/** The Catch phone's centre stays within these. */
const PHONE = { left: 70, right: 650 };

const xdotool = (...args) => run('xdotool', args, suite.display.env);

test('real keys: Tab and Enter open a game, Enter starts it, held arrows slide the phone, also after the focus left; a held D chooses no option', { timeout: 180_000 }, async () => {
  await suite.withProgram('keys', async (session) => {
    const [id] = await waitFor(() => windowIds(suite.display.env, TITLE).then((ids) => ids.length === 1 && ids), 'the window');
    await xdotool('windowactivate', '--sync', id);
    const focused = () => session.execute('return document.hasFocus()').catch(() => false);
    await waitFor(focused, 'the page to have the focus');

    // The home page: the third card by Tab, opened by Enter.
    for (let i = 0; i < 3; i++) await xdotool('key', 'Tab');
    await waitFor(
      async () => (await session.execute("return document.activeElement.getAttribute('href')")) === './catch.html',
      'Tab to reach the Catch card',
    );
    await xdotool('key', 'Return');
    await session.showsPage('/catch.html');

    // The rules: each Enter presses the one button, which has the focus at once.
    const running = (key) => session.execute('return Boolean(window.game?.scene.isActive(arguments[0]))', [key]).catch(() => false);
    const focusName = () =>
      session.execute('return window.game?.gameContext.keys.current?.object.text?.text ?? null').catch(() => null);
    await waitFor(async () => (await focusName()) === '[b]下一步[/b]', 'the rules and their button');
    await xdotool('key', 'Return');
    await waitFor(async () => (await focusName()) === '[b]開始遊戲[/b]', 'the rules’ second step');
    await xdotool('key', 'Return');
    await waitFor(() => running('Main'), 'the play');

    const phoneX = () => session.execute("return window.game.scene.getScene('Main').player.x");
    // The countdown is kept from ending (30 s) while windows come and go.
    const freshCountdown = () => session.execute("window.game.scene.getScene('Hud').timerMeter.reset(30)");
    /** Holds `key` down until the phone reaches the limit it slides towards, then lets go. */
    const slide = async (key, why) => {
      const limit = key === 'Right' ? PHONE.right : PHONE.left;
      await freshCountdown();
      await xdotool('keydown', key);
      try {
        await waitFor(async () => (await phoneX()) === limit, `${why}: held ${key} to slide the phone to ${limit}`, 20_000);
      } finally {
        await xdotool('keyup', key);
      }
    };
    assert.equal(await phoneX(), 360);
    await slide('Right', 'in play');
    await slide('Left', 'in play');

    const ways = [
      {
        why: 'after another window had the focus',
        away: async () => {
          const other = spawn('xmessage', ['-title', 'fernway-other', 'another window'], { env: suite.display.env, stdio: 'ignore' });
          const [otherId] = await waitFor(
            () => windowIds(suite.display.env, 'fernway-other').then((ids) => ids.length === 1 && ids),
            'the other window',
          );
          await xdotool('windowactivate', '--sync', otherId);
          return async () => {
            other.kill('SIGTERM');
            await once(other, 'exit');
          };
        },
      },
      {
        why: 'after the window was minimised',
        away: async () => {
          await xdotool('windowminimize', '--sync', id);
          return async () => {};
        },
      },
    ];
    for (const way of ways) {
      const cleanUp = await way.away();
      try {
        await waitFor(async () => !(await focused()), `the page to lose the focus ${way.why}`);
        await xdotool('windowactivate', '--sync', id);
        await waitFor(focused, `the page to have the focus again ${way.why}`);
        await slide('Right', way.why);
        await slide('Left', way.why);
      } finally {
        await cleanUp();
      }
    }

    // The question opens at the countdown's end with D held: D's repeats, well after the
    // question showed, choose nothing; A pressed then chooses option A.
    await session.execute(
      `window.lateRepeats = 0;
       const quiz = window.game.scene.getScene('Quiz');
       quiz.events.once('create', () => {
         quiz.openRows = quiz.rows;
         const shownAt = window.game.loop.time;
         window.addEventListener('keydown', (e) => {
           if (e.code === 'KeyD' && window.game.loop.time - shownAt > 500) window.lateRepeats += 1;
         });
       });
       window.game.scene.getScene('Hud').timerMeter.reset(1);`,
    );
    const chosen = () =>
      session.execute("const rows = window.game.scene.getScene('Quiz').openRows; return rows.findIndex((r) => r.clicked);");
    await xdotool('keydown', 'd');
    try {
      await waitFor(() => running('Quiz'), 'the question at the countdown’s end');
      await waitFor(() => session.execute('return window.lateRepeats >= 3'), 'D to repeat well after the question showed');
      assert.equal(await session.execute("return window.game.scene.getScene('Quiz').openRows.length"), 4);
      assert.equal(await chosen(), -1, 'D, held since before the question, chose nothing');
    } finally {
      await xdotool('keyup', 'd');
    }
    await xdotool('key', 'a');
    await waitFor(async () => (await chosen()) === 0, 'A to choose option A');
  });
});
