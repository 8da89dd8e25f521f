// The program without a pointer: the home page's cards and leave button with Tab, Enter and
// Space; one play of every game from its home card to its result and back home on the keyboard
// alone; a table of each screen's keys and what they do; keys kept from the page.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  canvasPoint,
  clickCanvas,
  CLOCK_AT,
  dropOnSquirrel,
  expectNoErrors,
  openPage,
  runSteps,
  STEPS,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';
import { GAMES, stageOf } from '../../src/games.mjs';
import { answer, enter, key } from './plays.mjs';


const session = useBrowserSession();

/** A key held for `steps` game steps. */
async function hold(page, name, steps) {
  await page.keyboard.down(name);
  await runSteps(page, steps);
  await page.keyboard.up(name);
  await runSteps(page, 1);
}

/** What has the keyboard's focus: its scene, a name a player would give it, whether the marker shows. */
function focus(page) {
  return page.evaluate(() => {
    const keys = window.game.gameContext.keys;
    const target = keys.current;
    if (!target) return null;
    const o = target.object;
    const quiz = window.game.scene.getScene('Quiz');
    const row = (quiz.rows ?? []).findIndex((r) => r.zone === o);
    const name =
      typeof o.text?.text === 'string'
        ? o.text.text.replace(/\[\/?b\]/g, '')
        : (o.cardData?.id ?? (row >= 0 ? `row ${row}` : (o.image?.frame?.name ?? o.frame?.name)));
    return { scene: o.scene.sys.settings.key, name, shown: keys.markerShown };
  });
}

function activeScenes(page) {
  return page.evaluate(() => ['Menu', 'Main', 'Hud', 'Quiz', 'Result'].filter((k) => window.game.scene.isActive(k)));
}

/** From the home page with Tab to the n-th card (1 to 5) and Enter: the game's rules screen. */
async function openGameByKeys(n) {
  const opened = await openPage(session.browser, `${session.origin}/`, { clockAt: CLOCK_AT });
  const { page } = opened;
  for (let i = 0; i < n; i++) await page.keyboard.press('Tab');
  await Promise.all([page.waitForURL(/\.html$/), page.keyboard.press('Enter')]);
  await waitForScene(page, 'Menu');
  await runSteps(page, 2);
  return opened;
}

/** Enter on the result's focused "回遊戲選單": the home page again. */
async function homeByEnter(page) {
  const f = await focus(page);
  assert.equal(f?.name, '回遊戲選單', 'the result focuses its one button at once');
  await key(page, 'Enter');
  await Promise.all([page.waitForURL((url) => url.pathname === '/'), runSteps(page, STEPS.button)]);
}

describe('home page', () => {
  const cards = GAMES.map((game) => ({ stage: `第${stageOf(game)}關`, href: `./${game.name}.html` }));
  const lastCard = `.game__event--e${cards.length}`;

  test('Tab and Shift+Tab walk the cards and the leave button in reading order, each named by what it opens', async () => {
    const { page, context, errors } = await openPage(session.browser, `${session.origin}/`);
    const focused = () =>
      page.evaluate(() => {
        const el = document.activeElement;
        return { href: el.getAttribute('href'), name: el.getAttribute('aria-label') ?? el.textContent, role: el.getAttribute('role') };
      });
    const walk = [];
    for (let i = 0; i <= cards.length; i++) {
      await page.keyboard.press('Tab');
      walk.push(await focused());
    }
    assert.deepEqual(
      walk.map((f) => f.href),
      [...cards.map((c) => c.href), null],
    );
    cards.forEach((c, i) => assert.match(walk[i].name, new RegExp(`^開啟${c.stage}「.+」：.+`), `card ${c.href} says what it opens`));
    assert.deepEqual(walk[cards.length], { href: null, name: '離開遊戲', role: 'button' });
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused()).href, cards.at(-1).href);
    expectNoErrors(errors);
    await context.close();
  });

  test('the ring shows after a key, not after a pointer press', async () => {
    const { page, context, errors } = await openPage(session.browser, `${session.origin}/`);
    const ring = (selector) =>
      page.evaluate((s) => {
        const style = getComputedStyle(document.querySelector(s));
        return { outline: style.outlineStyle, colour: style.outlineColor, shadow: style.boxShadow !== 'none' };
      }, selector);
    await page.click('.btn');
    assert.deepEqual(await ring('.btn'), { outline: 'none', colour: 'rgb(255, 255, 255)', shadow: false }, 'clicked: no ring');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    assert.deepEqual(await ring('.btn'), { outline: 'solid', colour: 'rgb(74, 42, 39)', shadow: true }, 'reached by Tab');
    await page.keyboard.press('Shift+Tab');
    assert.deepEqual(await ring(lastCard), { outline: 'solid', colour: 'rgb(74, 42, 39)', shadow: true });
    expectNoErrors(errors);
    await context.close();
  });

  test('Enter and Space on the leave button each send one close request; neither scrolls the page', async () => {
    const { page, context, errors } = await openPage(session.browser, `${session.origin}/`, { viewport: { width: 800, height: 500 } });
    await page.evaluate(() => {
      window.__calls = [];
      window.shell = { invoke: (command, args) => (window.__calls.push([command, args]), new Promise(() => {})) };
    });
    await page.focus('.btn');
    const scrolled = await page.evaluate(() => scrollY);
    for (const name of ['Enter', ' ']) await page.keyboard.press(name === ' ' ? 'Space' : name);
    assert.deepEqual(await page.evaluate(() => window.__calls), [
      ['window.close', { label: 'main' }],
      ['window.close', { label: 'main' }],
    ]);
    assert.equal(await page.evaluate(() => scrollY), scrolled);
    expectNoErrors(errors);
    await context.close();
  });
});

describe('a whole play on the keyboard alone', () => {
  test('Squirrel: steering keys, a question on any scroll, the result, home', async () => {
    const { page, context, errors } = await openGameByKeys(1);
    for (let i = 0; i < 3; i++) await enter(page);
    await waitForScene(page, 'Main', { maxSteps: 30 });
    // Never focused by itself: Enter during play must not leave.
    assert.equal(await focus(page), null);
    for (let i = 0; i < 60 && !(await activeScenes(page)).includes('Result'); i++) {
      await hold(page, i % 2 ? 'ArrowLeft' : 'd', 30);
      if ((await activeScenes(page)).includes('Quiz')) {
        await answer(page, true);
        assert.equal((await focus(page))?.name, '確定');
        await enter(page);
      }
    }
    assert.ok((await activeScenes(page)).includes('Result'), 'the play ended');
    await homeByEnter(page);
    expectNoErrors(errors);
    await context.close();
  });

  test('Sort: Tab lifts a fragment, Left/1 and Right/2 sort it, three questions, a won result, home', async () => {
    const { page, context, errors } = await openGameByKeys(2);
    await enter(page);
    await enter(page);
    await waitForScene(page, 'Main', { maxSteps: 30 });
    await key(page, 'Tab');
    const ballKeys = { n: ['ArrowLeft', '1'], l: ['ArrowRight', '2'] };
    for (let i = 0; i < 16; i++) {
      const chosen = await page.evaluate(() => {
        const f = window.game.gameContext.keys.current?.object;
        return f && { kind: f.kind, frame: f.frame.name, depth: f.depth };
      });
      assert.ok(chosen, `fragment ${i + 1} is chosen`);
      assert.ok(!chosen.frame.endsWith('_off') && chosen.depth === 999, 'lifted as while held');
      await key(page, ballKeys[chosen.kind][i % 2]);
      await runSteps(page, 1);
    }
    assert.deepEqual(await activeScenes(page), ['Quiz']);
    assert.equal(await page.evaluate(() => window.game.registry.get('data').get('point')), 80);
    for (let q = 0; q < 3; q++) {
      await answer(page, q !== 1);
      await enter(page);
      await runSteps(page, 20);
    }
    await waitForScene(page, 'Result', { maxSteps: 30 });
    assert.equal(await page.evaluate(() => window.game.registry.get('data').get('point')), 180);
    await homeByEnter(page);
    expectNoErrors(errors);
    await context.close();
  });

  test('Catch: the phone slides on its keys, one question, the result, home', async () => {
    const { page, context, errors } = await openGameByKeys(3);
    await enter(page);
    await enter(page);
    await waitForScene(page, 'Main', { maxSteps: 30 });
    await hold(page, 'a', 20);
    await hold(page, 'ArrowRight', 40);
    await runSteps(page, 60 * 30);
    await waitForScene(page, 'Quiz', { maxSteps: 60 });
    const before = await page.evaluate(() => window.game.registry.get('data').get('point'));
    await answer(page, true);
    assert.equal(await page.evaluate(() => window.game.registry.get('data').get('point')), before + 50);
    await enter(page);
    await waitForScene(page, 'Result', { maxSteps: 30 });
    await homeByEnter(page);
    expectNoErrors(errors);
    await context.close();
  });

  test('Flip: the arrows walk the grid, Enter turns the pairs, the question, a won result, home', async () => {
    const { page, context, errors } = await openGameByKeys(4);
    await enter(page);
    await enter(page);
    await waitForScene(page, 'Main', { maxSteps: 30 });
    const board = await page.evaluate(() => window.game.scene.getScene('Main').grid.cards.map((c) => c.cardData.matchKey ?? null));
    /** Where the focus rests, and which cards the game has paired: the walk goes by the game's own state. */
    const gridState = () =>
      page.evaluate(() => {
        const cards = window.game.scene.getScene('Main').grid.cards;
        return {
          at: cards.indexOf(window.game.gameContext.keys.current),
          open: cards.map((c) => c.isOpen && !c.isFlipping),
          matched: cards.map((c) => c.isMatched),
        };
      });
    /** Steps until every card in `indices` is in `state`, a turn and a few frames at most. */
    const settle = async (indices, state, what) => {
      for (let steps = 0; steps <= STEPS.turn * 2; steps += 2) {
        const now = await gridState();
        if (indices.every((i) => now[state][i])) return;
        await runSteps(page, 2);
      }
      assert.fail(what);
    };
    /**
     * Arrow keys only, as a player finds a card: across into its column, then along it. Across
     * always lands in that column, on the nearest card still in play; along the column steps over
     * the paired ones. Keeping to the column while the card beside is paired can loop: Down
     * skips a paired card to one past the target's row, and Up comes straight back.
     */
    const goTo = async (target) => {
      const path = [];
      for (let moves = 0; moves < 16; moves++) {
        const { at } = await gridState();
        if (at === target) return;
        let name = 'ArrowDown';
        if (at !== -1) {
          const [r, c, tr, tc] = [Math.floor(at / 2), at % 2, Math.floor(target / 2), target % 2];
          if (c !== tc) name = tc > c ? 'ArrowRight' : 'ArrowLeft';
          else name = tr > r ? 'ArrowDown' : 'ArrowUp';
        }
        path.push(`${at} ${name}`);
        await key(page, name);
      }
      const { matched } = await gridState();
      assert.fail(`the arrows did not reach card ${target} on ${board} (paired ${matched}): ${path.join(', ')}`);
    };
    for (const pair of ['c1', 'c2', 'c3']) {
      const [a, b] = board.flatMap((k, i) => (k === pair ? [i] : []));
      await goTo(a);
      await key(page, 'Enter');
      await settle([a], 'open', `Enter did not turn card ${a}`);
      await goTo(b);
      await key(page, 'Space');
      await settle([a, b], 'matched', `Space did not turn card ${b} to pair it with card ${a}`);
    }
    await waitForScene(page, 'Quiz', { maxSteps: 40 });
    await answer(page, false);
    await enter(page);
    await waitForScene(page, 'Result', { maxSteps: 30 });
    const texts = await page.evaluate(() =>
      window.game.scene.getScene('Result').children.list.map((o) => o.text).filter((t) => typeof t === 'string'),
    );
    assert.ok(texts.some((t) => /剩餘\d+秒額外獲得\d+分/.test(t)), 'a won result with its time bonus');
    await homeByEnter(page);
    expectNoErrors(errors);
    await context.close();
  });

  test('Quiz game: six trials by letter keys, summons in the hall, the book, home', async () => {
    const { page, context, errors } = await openGameByKeys(5);
    await enter(page);
    await waitForScene(page, 'Quiz', { maxSteps: 30 });
    for (let trial = 1; trial <= 6; trial++) {
      await answer(page, trial <= 2);
      assert.equal((await focus(page))?.name, trial === 6 ? '前進魔法殿堂' : '下一場試煉');
      await enter(page);
    }
    for (let summon = 0; summon < 2; summon++) {
      assert.equal((await focus(page))?.name, '召喚祕寶(100     )', `summon ${summon + 1}`);
      await key(page, 'Enter');
      await runSteps(page, STEPS.summon);
      assert.equal((await focus(page))?.name, '確定', 'the reveal takes the focus');
      await key(page, 'Tab');
      assert.equal((await focus(page))?.name, '確定', 'nothing under the reveal is reached');
      await enter(page);
    }
    assert.equal((await focus(page))?.name, '前往圖鑑結算', 'the coins spent, the book button takes the focus');
    await enter(page);
    await waitForScene(page, 'Result', { maxSteps: 30 });
    assert.equal(await page.evaluate(() => window.game.registry.get('drawPrizeList').length), 2);
    await homeByEnter(page);
    expectNoErrors(errors);
    await context.close();
  });
});

/** A game page opened straight, at its rules screen. */
async function openGame(name) {
  const opened = await openPage(session.browser, `${session.origin}/${name}.html`, { clockAt: CLOCK_AT });
  await waitForScene(opened.page, 'Menu');
  await runSteps(opened.page, 2);
  return opened;
}

/** Starts the play from the rules screen by pressing its buttons with Enter. */
async function startPlay(page, steps) {
  for (let i = 0; i < steps; i++) await enter(page);
  await waitForScene(page, 'Main', { maxSteps: 30 });
}

describe('each screen’s keys', () => {
  test('rules: Enter and Space press the one button as a pointer does; the marker waits for a key and a pointer press hides it', async () => {
    const { page, context, errors } = await openGame('catch');
    const button = () =>
      page.evaluate(() => {
        const b = window.game.gameContext.keys.current.object;
        return { y: b.y - b.oriY, label: b.text.text, enabled: b.input.enabled };
      });
    assert.deepEqual(await focus(page), { scene: 'Menu', name: '下一步', shown: false }, 'focused at once, unmarked');
    // Down: pressed in 3 px; up: it springs back over 100 ms and only then fires.
    await page.keyboard.down('Enter');
    await runSteps(page, 1);
    assert.deepEqual(await button(), { y: 3, label: '[b]下一步[/b]', enabled: true });
    assert.equal((await focus(page)).shown, true, 'a key shows the marker');
    await page.keyboard.up('Enter');
    await runSteps(page, 3);
    const springing = await button();
    assert.equal(springing.label, '[b]下一步[/b]', 'not yet fired');
    assert.equal(springing.enabled, false, 'out of input once the press counts');
    await runSteps(page, STEPS.button);
    assert.equal((await focus(page)).name, '開始遊戲', 'the next step’s button takes the focus');
    // Tab with one button keeps it; a pointer press beside it hides the marker, the focus stays.
    await key(page, 'Tab');
    assert.deepEqual(await focus(page), { scene: 'Menu', name: '開始遊戲', shown: true });
    await clickCanvas(page, 40, 640);
    await runSteps(page, 1);
    assert.deepEqual(await focus(page), { scene: 'Menu', name: '開始遊戲', shown: false });
    await key(page, 'Space');
    await waitForScene(page, 'Main', { maxSteps: 30 });
    expectNoErrors(errors);
    await context.close();
  });

  test('question: the table of its keys', async () => {
    const { page, context, errors } = await openGame('catch');
    await startPlay(page, 2);
    await runSteps(page, 60 * 30);
    await waitForScene(page, 'Quiz', { maxSteps: 60 });
    const state = () =>
      page.evaluate(() => {
        const quiz = window.game.scene.getScene('Quiz');
        return { rows: quiz.rows.length, chosen: window.chosen ?? null };
      });
    // Note the chosen row by wrapping the scene's choice.
    await page.evaluate(() => {
      const quiz = window.game.scene.getScene('Quiz');
      const choose = quiz.chooseOption.bind(quiz);
      quiz.chooseOption = (row) => ((window.chosen = row.index), choose(row));
    });
    const cases = [
      { keys: ['5'], focus: null, chosen: null, why: 'no fifth option' },
      { keys: ['Tab'], focus: 'row 0', chosen: null, why: 'Tab reaches the first row' },
      { keys: ['Tab', 'Tab'], focus: 'row 2', chosen: null, why: 'and walks down' },
      { keys: ['Shift+Tab'], focus: 'row 1', chosen: null, why: 'Shift+Tab walks back' },
    ];
    for (const c of cases) {
      for (const k of c.keys) {
        if (k === 'Shift+Tab') await key(page, 'Tab', { shift: true });
        else await key(page, k);
      }
      assert.equal((await focus(page))?.name ?? null, c.focus, c.why);
      assert.deepEqual(await state(), { rows: 4, chosen: c.chosen }, c.why);
    }
    // Each chooser on a fresh question: C, 3 and Enter on the focused row choose like a click.
    const choosers = [
      { press: async () => key(page, 'C', { shift: true }), chosen: 2 },
      { press: async () => key(page, '3'), chosen: 2 },
      { press: async () => (await key(page, 'Tab'), key(page, 'Enter')), chosen: 0 },
      { press: async () => key(page, 'b'), chosen: 1 },
    ];
    for (const c of choosers) {
      await page.evaluate(() => {
        const quiz = window.game.scene.getScene('Quiz');
        window.chosen = null;
        quiz.scene.restart();
      });
      await runSteps(page, 2);
      await runSteps(page, 20); // past the rows' 300 ms guard
      await c.press();
      assert.deepEqual(await state(), { rows: 0, chosen: c.chosen });
      assert.equal((await focus(page))?.name, '確定', '確定 takes the focus at once');
      // The rows are gone: a further key reaches nothing.
      await key(page, 'a');
      assert.equal(await page.evaluate(() => window.chosen), c.chosen);
    }
    // A question taller than its panel: Down and Up scroll it, as the wheel would.
    await page.evaluate(() => {
      const long = '很長的選項文字，'.repeat(12);
      const q = { type: '雲端發票', id: 99, answer: 1, text: '題目', options: ['A.' + long, 'B.' + long, 'C.' + long, 'D.' + long] };
      window.game.registry.set('quizManager', { getNext: () => q });
      window.game.scene.getScene('Quiz').scene.restart();
    });
    await runSteps(page, 3);
    const offset = () => page.evaluate(() => window.game.scene.getScene('Quiz').view.childOY);
    const top = await offset();
    await key(page, 'ArrowDown');
    const down = await offset();
    await key(page, 'ArrowUp');
    assert.ok(down < top, `Down scrolls the view (${top} → ${down})`);
    assert.equal(await offset(), top, 'Up scrolls it back');
    expectNoErrors(errors);
    await context.close();
  });

  test('Catch: its movement keys, clamped as the drag is', async () => {
    const { page, context, errors } = await openGame('catch');
    await startPlay(page, 2);
    const phoneX = () => page.evaluate(() => window.game.scene.getScene('Main').player.x);
    const cases = [
      { hold: ['ArrowLeft'], steps: 10, x: 260 },
      { hold: ['d'], steps: 5, x: 310 },
      { hold: ['a'], steps: 40, x: 70 }, // the left limit
      { hold: ['ArrowRight', 'ArrowLeft'], steps: 3, x: 70 }, // the latest key held wins
      { hold: ['ArrowLeft', 'ArrowRight'], steps: 60, x: 650 }, // the right limit, about a second across
    ];
    await page.evaluate(() => (window.game.scene.getScene('Main').player.x = 360));
    for (const c of cases) {
      for (const k of c.hold) {
        await page.keyboard.down(k);
        await runSteps(page, 1);
      }
      await runSteps(page, c.steps - 1);
      for (const k of c.hold) await page.keyboard.up(k);
      await runSteps(page, 1);
      assert.equal(Math.round(await phoneX()), c.x, `${c.hold.join('+')} for ${c.steps} steps`);
    }
    expectNoErrors(errors);
    await context.close();
  });

  test('Flip: the arrows walk the grid, Enter turns the focused card with a click’s guards', async () => {
    const { page, context, errors } = await openGame('flip');
    await startPlay(page, 2);
    const cards = () =>
      page.evaluate(() => window.game.scene.getScene('Main').grid.cards.map((c) => c.isOpen));
    const cases = [
      { key: 'ArrowUp', focus: 0, why: 'nothing focused: the first card' },
      { key: 'ArrowLeft', focus: 0, why: 'the edge does not wrap' },
      { key: 'ArrowRight', focus: 1 },
      { key: 'ArrowDown', focus: 3 },
      { key: 'ArrowDown', focus: 5 },
      { key: 'ArrowLeft', focus: 4 },
      { key: 'ArrowUp', focus: 2 },
    ];
    for (const c of cases) {
      await key(page, c.key);
      const at = await page.evaluate(() =>
        window.game.scene.getScene('Main').grid.cards.indexOf(window.game.gameContext.keys.current),
      );
      assert.equal(at, c.focus, c.why ?? c.key);
    }
    await key(page, 'Enter');
    assert.deepEqual((await cards()).map((open, i) => (open ? i : -1)).filter((i) => i >= 0), [2]);
    // While the card turns the board is busy: Enter on another card is dropped, not queued.
    await key(page, 'ArrowRight');
    await key(page, 'Space');
    await runSteps(page, STEPS.turn);
    assert.deepEqual((await cards()).map((open, i) => (open ? i : -1)).filter((i) => i >= 0), [2]);
    expectNoErrors(errors);
    await context.close();
  });

  test('Sort: Tab lifts, Escape puts back, Left/1 and Right/2 drop as a drag over that ball', async () => {
    const { page, context, errors } = await openGame('sort');
    await startPlay(page, 2);
    const chosen = () =>
      page.evaluate(() => {
        const f = window.game.gameContext.keys.current?.object;
        return f?.kind ? { kind: f.kind, frame: f.frame.name, depth: f.depth } : null;
      });
    const board = () =>
      page.evaluate(() => ({
        left: window.game.scene.getScene('Main').blocks.getLength(),
        point: window.game.registry.get('data').get('point'),
      }));
    await key(page, 'Tab');
    const first = await chosen();
    assert.ok(first && !first.frame.endsWith('_off') && first.depth === 999, 'lifted');
    await key(page, 'Escape');
    assert.equal(await chosen(), null);
    assert.equal(
      await page.evaluate((frame) => window.game.scene.getScene('Main').blocks.getChildren().find((f) => f.frame.name === `${frame}_off`)?.depth, first.frame),
      0,
      'put back with its resting look',
    );
    const ballKey = { n: { right: '1', wrong: 'ArrowRight' }, l: { right: '2', wrong: 'ArrowLeft' } };
    const cases = [
      { how: 'wrong', left: 16, point: 0, stays: true },
      { how: 'right', left: 15, point: 5, stays: false },
      { how: 'wrong', left: 15, point: 0, stays: true },
    ];
    await key(page, 'Tab');
    for (const c of cases) {
      const before = await chosen();
      await key(page, ballKey[before.kind][c.how]);
      assert.deepEqual(await board(), { left: c.left, point: c.point }, c.how);
      const after = await chosen();
      assert.equal(after?.frame === before.frame, c.stays, c.stays ? 'a wrong drop keeps it chosen' : 'the next fragment is chosen');
      assert.ok(after && !after.frame.endsWith('_off'), 'the chosen fragment is lifted');
      await runSteps(page, 25); // the flight back
    }
    // The Hud's home button comes last in Tab's walk, after the fragments.
    await key(page, 'Escape');
    await key(page, 'Tab', { shift: true });
    assert.deepEqual(await focus(page), { scene: 'Hud', name: 'icon_home', shown: true });
    expectNoErrors(errors);
    await context.close();
  });

  test('a game page keeps Tab, Space and the arrows from the browser', async () => {
    const { page, context, errors } = await openGame('squirrel');
    await page.evaluate(() => {
      window.kept = [];
      window.addEventListener('keydown', (e) => {
        if (e.key !== 'Shift') window.kept.push([e.shiftKey ? `Shift+${e.key}` : e.key, e.defaultPrevented]);
      });
    });
    for (const k of ['Tab', 'Shift+Tab', 'Space', 'ArrowDown', 'ArrowLeft', 'Enter']) {
      await page.keyboard.press(k);
      await runSteps(page, 1);
    }
    assert.deepEqual(await page.evaluate(() => window.kept), [
      ['Tab', true],
      ['Shift+Tab', true],
      [' ', true],
      ['ArrowDown', true],
      ['ArrowLeft', true],
      ['Enter', true],
    ]);
    // Never to the browser: the page's focus is on the screen reader's copy of the focused button.
    assert.deepEqual(
      await page.evaluate(() => [Boolean(document.activeElement.closest('.access')), document.activeElement.textContent]),
      [true, '下一步'],
      'the focus stays on the page',
    );
    expectNoErrors(errors);
    await context.close();
  });

  test('Squirrel: the Hud’s home button is reached with Tab only, and Enter on it goes home', async () => {
    const { page, context, errors } = await openGame('squirrel');
    await startPlay(page, 3);
    await key(page, 'Enter');
    assert.equal(await focus(page), null, 'Enter alone during play presses nothing');
    await key(page, 'Tab');
    assert.deepEqual(await focus(page), { scene: 'Hud', name: 'btn_home', shown: true });
    await key(page, 'Enter');
    await Promise.all([page.waitForURL((url) => url.pathname === '/'), runSteps(page, STEPS.button)]);
    expectNoErrors(errors);
    await context.close();
  });
});

/** Reads, from now on, which option of the open question gets chosen (see `chosen`). */
function watchQuestion(page) {
  return page.evaluate(() => (window.openRows = window.game.scene.getScene('Quiz').rows));
}

/** The index of the watched question's chosen option, or null while none is. */
function chosen(page) {
  return page.evaluate(() => {
    const at = window.openRows.findIndex((row) => row.clicked);
    return at === -1 ? null : at;
  });
}

/**
 * A held letter key's next keydown reported as a fresh press, as some systems report a held
 * key's repeats; Playwright would mark it as a repeat.
 */
async function pressHeldAgain(page, letter) {
  const cdp = await page.context().newCDPSession(page);
  const upper = letter.toUpperCase();
  await cdp.send('Input.dispatchKeyEvent', {
    type: 'keyDown',
    key: letter,
    code: `Key${upper}`,
    windowsVirtualKeyCode: upper.charCodeAt(0),
    text: letter,
    autoRepeat: false,
  });
  await runSteps(page, 1);
  await cdp.detach();
}

/** The Hud's countdown set to its last `seconds`, so that a play ends soon. */
function lastSeconds(page, seconds) {
  return page.evaluate((s) => window.game.scene.getScene('Hud').timerMeter.reset(s), seconds);
}

describe('a question opened during play takes only option keys pressed after it shows', () => {
  /** Sorts every fragment with its ball's key, the last with `1` or `2`: that key is the stray one. */
  const sortAll = async (page) => {
    await key(page, 'Tab');
    let last;
    for (let i = 0; i < 16; i++) {
      const kind = await page.evaluate(() => window.game.gameContext.keys.current.object.kind);
      last = kind === 'n' ? '1' : '2';
      await key(page, last);
    }
    return { stray: last, chooses: Number(last) - 1 };
  };
  const cases = [
    {
      game: 'squirrel',
      rules: 3,
      held: 'd',
      open: async (page) => (await dropOnSquirrel(page, 'obj_1'), { stray: 'a', chooses: 0 }),
    },
    {
      game: 'catch',
      rules: 2,
      held: 'd',
      open: async (page) => (await lastSeconds(page, 1), { stray: 'a', chooses: 0 }),
    },
    { game: 'sort', rules: 2, open: sortAll },
  ];
  for (const c of cases) {
    const holding = c.held ? `, ${c.held.toUpperCase()} held,` : '';
    test(`${c.game}: a key 100 ms after the question opened${holding} chooses nothing; after the guard it chooses`, async () => {
      const { page, context, errors } = await openGame(c.game);
      await startPlay(page, c.rules);
      if (c.held) await page.keyboard.down(c.held);
      const { stray, chooses } = await c.open(page);
      await waitForScene(page, 'Quiz', { maxSteps: 90, every: 1 });
      await watchQuestion(page);
      await runSteps(page, 6);
      await key(page, stray);
      assert.equal(await chosen(page), null, `${stray} pressed 100 ms after the question showed`);
      await runSteps(page, STEPS.rowGuard);
      if (c.held) {
        await pressHeldAgain(page, c.held);
        assert.equal(await chosen(page), null, `${c.held}, down since before the question, pressed again`);
      }
      await key(page, stray);
      assert.equal(await chosen(page), chooses, `${stray} pressed after the guard`);
      if (c.held) await page.keyboard.up(c.held);
      expectNoErrors(errors);
      await context.close();
    });
  }
});

describe('keys and a pointer together', () => {
  /** The Sort fragment with the keyboard's focus: its index among those built, its frame, depth and place. */
  const focusedFragment = (page) =>
    page.evaluate(() => {
      const f = window.game.gameContext.keys.current?.object;
      const blocks = window.game.scene.getScene('Main').blocks.getChildren();
      return f && { at: blocks.indexOf(f), frame: f.frame.name, depth: f.depth, x: f.x, y: f.y };
    });

  test('Sort: a pointer press on the lifted fragment takes it, not a later one it covers', async () => {
    const { page, context, errors } = await openGame('sort');
    await startPlay(page, 2);
    // The first fragment built, and the last one under it: at rest the last is drawn on top.
    await page.evaluate(() => {
      const blocks = window.game.scene.getScene('Main').blocks.getChildren();
      blocks[0].setPosition(300, 150).setAngle(0);
      blocks[15].setPosition(300, 150).setAngle(0);
    });
    await key(page, 'Tab');
    const lifted = await focusedFragment(page);
    assert.deepEqual([lifted.at, lifted.depth], [0, 999], 'the top fragment is lifted');
    const p = await canvasPoint(page, 300, 150);
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await runSteps(page, 1);
    const held = await page.evaluate(() => window.game.scene.getScene('Main').blocks.getChildren().findIndex((f) => f.held));
    await page.mouse.up();
    assert.equal(held, 0, 'the press takes the fragment shown on top');
    assert.equal((await focus(page)).shown, false, 'and hides the marker');
    expectNoErrors(errors);
    await context.close();
  });

  test('Sort: a fragment dropped by a key while a pointer drags it is judged once', async () => {
    const { page, context, errors } = await openGame('sort');
    await startPlay(page, 2);
    await page.evaluate(() => window.game.registry.get('data').addPoint(20));
    await key(page, 'Tab');
    // Between the balls and below every other fragment, so that the press finds it alone.
    const kind = await page.evaluate(() => window.game.gameContext.keys.current.object.setPosition(360, 960).setAngle(0).kind);
    const p = await canvasPoint(page, 360, 960);
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    await runSteps(page, 1);
    await page.mouse.move(p.x + 20, p.y + 20);
    await runSteps(page, 1);
    // Into the wrong ball; the pointer lets go while the fragment flies back.
    const wrong = kind === 'n' ? '2' : '1';
    await page.keyboard.down(wrong);
    await runSteps(page, 1);
    await page.mouse.up();
    await page.keyboard.up(wrong);
    await runSteps(page, 30);
    assert.equal(await page.evaluate(() => window.game.registry.get('data').get('point')), 15);
    expectNoErrors(errors);
    await context.close();
  });

  test('a press beside the canvas hides the marker as a press on it does', async () => {
    const { page, context, errors } = await openGame('catch');
    await key(page, 'Tab');
    assert.equal((await focus(page)).shown, true);
    const canvas = await page.locator('canvas').boundingBox();
    await page.mouse.click(canvas.x / 2, canvas.y + canvas.height / 2);
    await runSteps(page, 1);
    assert.deepEqual(await focus(page), { scene: 'Menu', name: '下一步', shown: false });
    expectNoErrors(errors);
    await context.close();
  });

  test('Sort: the fragment focused when the countdown ends is put down under the result', async () => {
    const { page, context, errors } = await openGame('sort');
    await startPlay(page, 2);
    await key(page, 'Tab');
    const lifted = await focusedFragment(page);
    await lastSeconds(page, 1);
    await waitForScene(page, 'Result', { maxSteps: 120 });
    const under = await page.evaluate(
      (at) => {
        const f = window.game.scene.getScene('Main').blocks.getChildren()[at];
        return { frame: f.frame.name, depth: f.depth };
      },
      lifted.at,
    );
    assert.deepEqual(under, { frame: `${lifted.frame}_off`, depth: 0 }, 'its resting look, among the others');
    assert.equal((await focus(page))?.name, '回遊戲選單');
    expectNoErrors(errors);
    await context.close();
  });
});
