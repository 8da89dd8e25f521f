// The home page as the shell serves it: layout at the breakpoints, fluid sizes, the leave
// button and its close request, the card links, and the pictures.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  expectNoErrors,
  openPage,
  useBrowserSession,
} from './harness.mjs';
import { GAMES, stageOf } from '../../src/games.mjs';

const LOCKED_VIEWPORT = 'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no';
const BUTTON_COLOUR = 'rgb(138, 86, 36)';
const BUTTON_HOVER_COLOUR = 'rgb(97, 60, 25)';

const session = useBrowserSession();

async function openHome(options) {
  return openPage(session.browser, `${session.origin}/`, options);
}

describe('layout across window widths', () => {
  // Fluid sizes run from 576 px to 1600 px of viewport width: page head 1.5rem to 2rem,
  // panel bottom margin 2rem to 4rem. Breakpoints include their own width.
  const cases = [
    { width: 390, columns: 2, headFont: 24, panelMargin: 32, headMarginTop: 16, clouds: 0.45 },
    { width: 576, columns: 2, headFont: 24, panelMargin: 32, headMarginTop: 16, clouds: 0.45 },
    { width: 577, columns: 3, headFont: 24, panelMargin: 32.03, headMarginTop: 0, clouds: 0.45 },
    { width: 768, columns: 3, headFont: 25.5, panelMargin: 38, headMarginTop: 0, clouds: 0.45 },
    { width: 769, columns: 5, headFont: 25.5, panelMargin: 38.03, headMarginTop: 0, clouds: 0.45 },
    { width: 992, columns: 5, headFont: 27.25, panelMargin: 45, headMarginTop: 0, clouds: 0.45 },
    { width: 993, columns: 5, headFont: 27.26, panelMargin: 45.03, headMarginTop: 0, clouds: 0.25 },
    { width: 1088, columns: 5, headFont: 28, panelMargin: 48, headMarginTop: 0, clouds: 0.25 },
    { width: 1600, columns: 5, headFont: 32, panelMargin: 64, headMarginTop: 0, clouds: 0.25 },
    { width: 1920, columns: 5, headFont: 32, panelMargin: 64, headMarginTop: 0, clouds: 0.25 },
  ];

  let home;
  before(async () => {
    home = await openHome({ viewport: { width: 1920, height: 940 } });
  });
  after(async () => {
    expectNoErrors(home.errors);
    await home.context.close();
  });

  for (const c of cases) {
    test(`${c.width} px wide`, async () => {
      await home.page.setViewportSize({ width: c.width, height: 900 });
      const got = await home.page.evaluate(() => {
        const px = (el, prop, pseudo) => parseFloat(getComputedStyle(el, pseudo)[prop]);
        const head = document.querySelector('.page__head');
        return {
          columns: getComputedStyle(document.querySelector('.game')).gridTemplateColumns.split(' ').length,
          headFont: px(head, 'fontSize'),
          panelMargin: px(document.querySelector('.main'), 'marginBottom'),
          headMarginTop: px(head, 'marginTop'),
          clouds: document.querySelector('.scene__bg__cloud').getBoundingClientRect().height / innerHeight,
          scrollWidth: document.documentElement.scrollWidth,
        };
      });
      assert.equal(got.columns, c.columns, 'card columns');
      assert.ok(Math.abs(got.headFont - c.headFont) < 0.02, `head font ${got.headFont}, want ${c.headFont}`);
      assert.ok(Math.abs(got.panelMargin - c.panelMargin) < 0.02, `panel margin ${got.panelMargin}, want ${c.panelMargin}`);
      assert.equal(got.headMarginTop, c.headMarginTop, 'head top margin');
      assert.ok(Math.abs(got.clouds - c.clouds) < 0.01, `clouds take ${got.clouds} of the height`);
      assert.equal(got.scrollWidth, c.width, 'no sideways scrolling');
    });
  }

  test('at 1920 px the stage is 1056 px wide and centred, with its decorations beside it', async () => {
    await home.page.setViewportSize({ width: 1920, height: 940 });
    const got = await home.page.evaluate(() => {
      const box = (sel) => document.querySelector(sel).getBoundingClientRect();
      return {
        width: document.documentElement.clientWidth,
        stage: box('.scene__stage').toJSON(),
        decos: ['.scene__stage__deco1', '.scene__stage__deco2', '.scene__stage__deco3'].map((s) => box(s).toJSON()),
      };
    });
    assert.equal(got.stage.width, 1056);
    assert.ok(Math.abs(got.stage.left - (got.width - got.stage.right)) <= 0.5, 'stage centred');
    for (const d of got.decos) {
      assert.ok(d.left >= 0 && d.right <= got.width, `decoration at ${d.left}..${d.right} is in view`);
      assert.ok(d.right <= got.stage.left || d.left >= got.stage.right, 'decoration lies beside the stage');
    }
  });

  test('the leave button darkens on hover only above 1200 px', async () => {
    const { page } = home;
    for (const [width, colour] of [[1200, BUTTON_COLOUR], [1201, BUTTON_HOVER_COLOUR]]) {
      await page.setViewportSize({ width, height: 900 });
      await page.mouse.move(0, 0);
      await page.waitForFunction((c) => getComputedStyle(document.querySelector('.btn')).backgroundColor === c, BUTTON_COLOUR);
      await page.hover('.btn');
      await page.waitForTimeout(450); // past the 0.3 s transition
      const bg = await page.evaluate(() => getComputedStyle(document.querySelector('.btn')).backgroundColor);
      assert.equal(bg, colour, `hover background at ${width} px`);
    }
  });
});

describe('leave button', () => {
  test('is the panel’s last child, centred under the cards, and the zoom is locked', async () => {
    const { page, context, errors } = await openHome();
    const got = await page.evaluate(() => {
      const panel = document.querySelector('.page');
      const last = panel.lastElementChild;
      const box = last.getBoundingClientRect();
      const cards = document.querySelector('.game').getBoundingClientRect();
      return {
        tag: last.tagName,
        className: last.className,
        text: last.textContent,
        count: document.querySelectorAll('.btn').length,
        offCentre: box.left + box.width / 2 - (cards.left + cards.width / 2),
        belowCards: box.top >= cards.bottom,
        viewport: document.querySelector('meta[name="viewport"]').content,
      };
    });
    assert.deepEqual(
      { tag: got.tag, className: got.className, text: got.text, count: got.count },
      { tag: 'DIV', className: 'btn btn--primary', text: '離開遊戲', count: 1 },
    );
    assert.ok(Math.abs(got.offCentre) < 1 && got.belowCards, 'centred under the cards');
    assert.equal(got.viewport, LOCKED_VIEWPORT);
    expectNoErrors(errors);
    await context.close();
  });

  test('a click sends one close request for window main and leaves the page as it was', async () => {
    const { page, context, errors } = await openHome();
    const before = await page.evaluate(() => document.body.innerHTML);
    const clickWith = async (answer) => {
      // The ways a shell may answer: refuse, fail outright, or never answer at all.
      await page.evaluate((mode) => {
        window.__calls = [];
        if (mode === 'none') {
          delete window.shell;
          return;
        }
        window.shell = {
          invoke(command, args) {
            window.__calls.push([command, args]);
            if (mode === 'throw') throw new Error('no such command');
            if (mode === 'reject') return Promise.reject(new Error('refused'));
            return new Promise(() => {});
          },
        };
      }, answer);
      await page.click('.btn');
      await page.waitForTimeout(100);
      return page.evaluate(() => window.__calls);
    };
    assert.deepEqual(await clickWith('none'), [], 'a plain browser has no shell');
    for (const answer of ['reject', 'throw', 'pending']) {
      assert.deepEqual(await clickWith(answer), [['window.close', { label: 'main' }]], answer);
    }
    assert.equal(page.url(), `${session.origin}/`);
    assert.equal(await page.evaluate(() => document.body.innerHTML), before, 'page unchanged');
    expectNoErrors(errors);
    await context.close();
  });
});

describe('game cards', () => {
  const cards = GAMES.map((game) => ({ entry: `e${stageOf(game)}`, game: game.name, picture: game.card.picture }));

  test('the cards of the game list stand in its order with their pictures', async () => {
    const { page, context, errors } = await openHome();
    const got = await page.$$eval('.game > .game__item > a.game__event', (links) =>
      links.map((a) => ({
        entry: [...a.classList].find((c) => c.startsWith('game__event--')).slice('game__event--'.length),
        href: a.getAttribute('href'),
        text: a.textContent,
        picture: getComputedStyle(a).backgroundImage.match(/([^/]+\.png)/)?.[1],
      })),
    );
    assert.deepEqual(
      got,
      cards.map((c) => ({ entry: c.entry, href: `./${c.game}.html`, text: '', picture: c.picture })),
    );
    expectNoErrors(errors);
    await context.close();
  });

  test('each card opens its game page in the same window, and that page fills the window', async () => {
    const { page, context } = await openHome();
    for (const { entry, game } of cards) {
      await page.goto(`${session.origin}/`);
      await Promise.all([page.waitForURL(`${session.origin}/${game}.html`), page.click(`.game__event--${entry}`)]);
      // The game itself is not under test here, only the page it lives on.
      const got = await page.evaluate(() => {
        const container = document.querySelector('body > .container.js-container');
        const app = document.getElementById('app');
        const box = app.getBoundingClientRect();
        return {
          title: document.title,
          first: container?.firstElementChild?.className,
          appClass: app.className,
          entry: app.getAttribute('data-entry'),
          box: [box.left, box.top, box.width, box.height],
          scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        };
      });
      assert.deepEqual(got, {
        title: '碧溪鄉公所-雲杉漫遊記-',
        first: 'pgb js-pgb',
        appClass: `app app--${game} js-${game}`,
        entry: '',
        box: [0, 0, 1920, 940],
        scroll: [1920, 940],
      });
    }
    await context.close();
  });
});

test('every picture of the home page loads at its stated size', async () => {
  const sizes = {
    'bg_sky.png': [128, 980],
    'bg_main.png': [1920, 1188],
    'bg_cloud.png': [1920, 642],
    'hero_deco_1.png': [205, 702],
    'hero_deco_2.png': [238, 279],
    'hero_deco_3.png': [273, 246],
    'hero_role_1.png': [810, 974],
    'hero_role_2.png': [880, 1256],
    'hero_title.png': [590, 392],
    'logo.png': [372, 131],
    'logo_2.png': [350, 56],
    'head_deco_1.png': [53, 53],
    'head_deco_2.png': [53, 53],
    ...Object.fromEntries(GAMES.map((game) => [game.card.picture, [294, 540]])),
    'favicon.png': [144, 144],
  };
  const { page, context, errors } = await openHome();
  const got = await page.evaluate(async () => {
    const urls = new Set([document.querySelector('link[rel="icon"]').href]);
    for (const el of document.querySelectorAll('*')) {
      for (const pseudo of [null, '::before', '::after']) {
        for (const m of getComputedStyle(el, pseudo).backgroundImage.matchAll(/url\("([^"]+)"\)/g)) urls.add(m[1]);
      }
    }
    const load = (url) =>
      new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve([img.naturalWidth, img.naturalHeight]);
        img.onerror = () => resolve('failed to load');
        img.src = url;
      });
    return Promise.all([...urls].map(async (url) => [url, await load(url)]));
  });
  for (const [url] of got) {
    assert.match(url, /^[^?#]*\/assets\/images\/[^/]+\.png$/, `${url} is a home page picture`);
  }
  const byName = Object.fromEntries(got.map(([url, size]) => [url.split('/').pop(), size]));
  assert.deepEqual(byName, sizes);
  expectNoErrors(errors);
  await context.close();
});
