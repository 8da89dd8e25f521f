// What a screen reader gets of every screen: the accessibility tree Chromium hands over (CDP),
// axe-core's WCAG 2.1 A/AA rules, the keyboard's focus and the reader's as one, and a reader's
// press doing what a click does. FERNWAY_AX_DUMP=<file> writes the tree of every screen there.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { appendFile, writeFile } from 'node:fs/promises';
import { expectNoErrors, openPage, runSteps, STEPS, useBrowserSession, waitForScene } from './harness.mjs';
import { axLines, readAxTree } from './axTree.mjs';
import { axeViolations } from './axe.mjs';
import { key, openSeeded, PLAYS } from './plays.mjs';
import { GAMES } from '../../src/games.mjs';

const session = useBrowserSession();
const DUMP = process.env.FERNWAY_AX_DUMP;
if (DUMP) await writeFile(DUMP, '');

/** The plain words of every text the running scenes draw, as a player sees them. */
function drawnTexts(page) {
  return page.evaluate(() =>
    window.game.scene.getScenes(true).flatMap((scene) =>
      scene.children.list
        .filter((o) => typeof o.text === 'string' && o.visible && o.alpha > 0 && (o.type === 'Text' || o.type === 'rexBBCodeText'))
        .map((o) => o.text.replace(/\[\/?[a-z]+(=[^\]]*)?\]/g, '').replace(/\s*\n\s*/g, '').trim())
        .filter(Boolean),
    ),
  );
}

/** The name of what the keyboard's focus is on as the mirror says it, and the page's focused element. */
function focusPair(page) {
  return page.evaluate(() => {
    const target = window.game.gameContext.keys.current;
    const active = document.activeElement;
    return { ring: target ? true : false, inMirror: Boolean(active?.closest('.access')), page: active?.textContent ?? null };
  });
}

const texts = (nodes) => nodes.map((n) => n.name);
const byRole = (nodes, role) => nodes.filter((n) => n.role === role);

/** What every screen must say, whatever the game: checked at each screen of every play. */
async function checkScreen(page, game, screen) {
  const nodes = await readAxTree(page);
  if (DUMP) await appendFile(DUMP, `== ${game}: ${screen}\n${axLines(nodes).join('\n')}\n\n`);
  const said = texts(nodes).join('\n');
  for (const drawn of await drawnTexts(page)) {
    assert.ok(said.includes(drawn.replace(/\s+/g, ' ')), `${game} ${screen}: "${drawn}" is drawn but not said`);
  }
  assert.deepEqual(await axeViolations(page, (n) => runSteps(page, n)), [], `${game} ${screen}: axe`);
  const focus = await focusPair(page);
  if (focus.ring) assert.ok(focus.inMirror, `${game} ${screen}: the page's focus is on the focused target's element`);
  return nodes;
}

/** What particular screens say, by the screen's name in the play. */
const SAYS = [
  [/^rules/, (nodes) => {
    assert.equal(byRole(nodes, 'heading').length, 1, 'one heading');
    const button = byRole(nodes, 'button').find((b) => b.properties.focused);
    assert.match(button?.name ?? '', /^(下一步|開始遊戲|開始挑戰)$/, 'its button, focused');
  }],
  [/^(question|trial) \d*$|^(question|trial \d)$/, (nodes) => {
    const group = byRole(nodes, 'radiogroup');
    assert.equal(group.length, 1, 'the options as one radio group');
    assert.ok(group[0].name.length > 4, 'named by its question');
    assert.deepEqual(byRole(nodes, 'radio').map((r) => r.name[0]), ['A', 'B', 'C', 'D'], 'four options saying their letters');
    assert.ok(byRole(nodes, 'radio').every((r) => r.properties.checked === 'false'));
  }],
  [/answered$/, (nodes) => {
    const said = texts(nodes).join('\n');
    assert.match(said, /（已選，(正確|錯誤)）/, 'the chosen option and whether it was right');
    assert.match(said, /答題正確!積分 \+50|答題錯誤!積分 \+0|靈氣採集成功|試煉失敗/, 'the points');
    assert.ok(byRole(nodes, 'button').some((b) => b.properties.focused), 'its button, focused');
  }],
  [/^result|^book/, (nodes) => {
    assert.match(texts(nodes).join('\n'), /獲得 ?\d+ ?積分/, 'the points');
    assert.equal(byRole(nodes, 'button').find((b) => b.properties.focused)?.name, '回遊戲選單');
  }],
  [/^play, a pair found/, (nodes) => {
    const cells = byRole(nodes, 'gridcell');
    assert.equal(cells.length, 8, 'the cards as a grid');
    assert.equal(cells.filter((c) => c.name.endsWith('（已配對）')).length, 2, 'the pair found, said as such');
    assert.equal(cells.filter((c) => c.name === '未翻開的牌卡').length, 6, 'the others face down');
  }],
];

/** The live region's words now. */
function news(page) {
  return page.evaluate(() => document.querySelector('.access [aria-live="polite"]').textContent);
}

describe('every screen as a screen reader gets it', () => {
  test('home page: its cards and its button named, no WCAG 2.1 A/AA violation but the zoom lock', async () => {
    const { page, context, errors } = await openPage(session.browser, `${session.origin}/`);
    const nodes = await readAxTree(page);
    if (DUMP) await appendFile(DUMP, `== home\n${axLines(nodes).join('\n')}\n\n`);
    const links = byRole(nodes, 'link');
    assert.equal(links.length, GAMES.length);
    for (const link of links) assert.match(link.name, /^開啟第\d關「.+」：.+/);
    assert.ok(byRole(nodes, 'button').some((b) => b.name === '離開遊戲'));
    assert.deepEqual(await axeViolations(page), []);
    expectNoErrors(errors);
    await context.close();
  });

  for (const game of Object.keys(PLAYS)) {
    test(`${game}: one whole play, each screen said in its own words`, async () => {
      const { page, context, errors } = await openSeeded(session.browser, session.origin, game);
      const announced = [];
      await PLAYS[game](page, async (screen) => {
        const nodes = await checkScreen(page, game, screen);
        for (const [pattern, check] of SAYS) if (pattern.test(screen)) check(nodes);
        announced.push([screen, await news(page)]);
      });
      const heard = new Map(announced);
      if (game === 'squirrel') {
        assert.match(heard.get('play'), /剩餘 30 秒，積分 0，生命 3/, 'the play starts with its status');
        assert.equal(heard.get('play, a life lost'), '生命 2', 'a life lost, and no second announced');
        assert.match(heard.get('result'), /^(遊戲結束|挑戰完成)：獲得 \d+ 積分/, 'the end of the play');
      }
      if (game === 'catch') assert.match(heard.get('question'), /^有獎問答。/, 'the end of the countdown opens a question');
      expectNoErrors(errors);
      await context.close();
    });
  }
});

describe('the reader and the keyboard', () => {
  test('focus moves both ways: the reader onto an option moves the marker, Tab moves the reader', async () => {
    const { page, context, errors } = await openSeeded(session.browser, session.origin, 'catch');
    await PLAYS.catch(page, async (screen) => {
      if (screen !== 'question') return;
      await page.evaluate(() => document.querySelectorAll('.access [role="radio"]')[1].focus());
      const ring = await page.evaluate(() => {
        const keys = window.game.gameContext.keys;
        const quiz = window.game.scene.getScene('Quiz');
        return { row: quiz.rows.findIndex((r) => r.zone === keys.current?.object), marker: keys.markerShown };
      });
      assert.deepEqual(ring, { row: 1, marker: true });
      await key(page, 'Tab');
      assert.equal(await page.evaluate(() => document.activeElement.textContent[0]), 'C');
      throw Object.assign(new Error('stop'), { stop: true });
    }).catch((e) => {
      if (!e.stop) throw e;
    });
    expectNoErrors(errors);
    await context.close();
  });

  test('a reader press is a click: a button fires once, an option is chosen, points are added', async () => {
    const { page, context, errors } = await openSeeded(session.browser, session.origin, 'catch');
    const press = (selector, text) =>
      page.evaluate(
        ([s, t]) => [...document.querySelectorAll(s)].find((e) => e.textContent.startsWith(t)).click(),
        [selector, text],
      );
    // Twice within the button's guard: one step further only.
    await press('.access button', '下一步');
    await press('.access button', '下一步');
    await runSteps(page, STEPS.button);
    await runSteps(page, STEPS.button);
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.access button')].map((b) => b.textContent)), ['開始遊戲']);
    await press('.access button', '開始遊戲');
    await waitForScene(page, 'Main', { maxSteps: 30 });
    await runSteps(page, 60 * 30);
    await waitForScene(page, 'Quiz', { maxSteps: 60 });
    await runSteps(page, STEPS.rowGuard);
    const right = await page.evaluate(() => 'ABCD'[window.game.scene.getScene('Quiz').rows.findIndex((r) => r.right)]);
    const before = await page.evaluate(() => window.game.registry.get('data').get('point'));
    await press('.access [role="radio"]', right);
    await runSteps(page, 2);
    assert.equal(await page.evaluate(() => window.game.registry.get('data').get('point')), before + 50);
    assert.match(await news(page), /答題正確!積分 \+50/);
    expectNoErrors(errors);
    await context.close();
  });

  test('a press on an option as the next question opens is dropped by the rows’ guard, as a click would be', async () => {
    const { page, context, errors } = await openSeeded(session.browser, session.origin, 'sort');
    const chose = async () => {
      await page.evaluate(() => document.querySelector('.access [role="radio"]')?.click());
      await runSteps(page, 1);
      return page.evaluate(() => window.game.scene.getScene('Quiz').rows.length === 0);
    };
    await PLAYS.sort(page, async (screen) => {
      if (screen !== 'question 1, answered') return;
      await page.evaluate(() => document.querySelector('.access button').click());
      await runSteps(page, STEPS.button);
      // The second question opened within 300 ms of the first one's choice.
      assert.equal(await chose(), false, 'dropped within the guard');
      await runSteps(page, STEPS.rowGuard);
      assert.equal(await chose(), true, 'taken after it');
      throw Object.assign(new Error('stop'), { stop: true });
    }).catch((e) => {
      if (!e.stop) throw e;
    });
    expectNoErrors(errors);
    await context.close();
  });
});
