// The games, in the order of the home page's menu (its first card is stage 1). Everything outside a
// game's own folders that needs to know the game reads it here: the pages and their style rules,
// the home page's cards, the artwork of cards and page backgrounds, the question bank's check,
// the list of game profiles the page script builds from, random play, the benchmarks and the
// registration of the browser tests.
//
//   name         the page (`<name>.html`), the source folders (`src/games/<name>/`, `art/<name>/`),
//                the atlas folder (`assets/game-assets/<name>/`) and the browser test
//                (`tests/browser/<name>.test.mjs`); its profile is `<name>Profile` in
//                `src/games/<name>/profile.ts`
//   title        the title on the card and in the card's name for assistive technology
//   card         the card's picture under assets/images/ and what the card's name says the game is
//   backdrop     the page background under assets/game-assets/ and the colour of the side masks
//   flow         the scene states a play of the game passes through (a key of SCENE_FLOWS), which
//                random play checks the running scenes against; the scenes follow their own code
//   questionSet  the number of the game's set in data/question-bank.json
export const GAMES = /** @type {const} */ ([
  {
    name: 'squirrel',
    title: '松鼠大冒險',
    card: { picture: 'card_2.png', summary: '操縱松鼠閃避障礙、爬上大樹' },
    backdrop: { picture: 'game_bg_1.png', mask: 'rgba(13, 98, 77, 0.4)' },
    flow: 'play',
    questionSet: 1,
  },
  {
    name: 'sort',
    title: '水晶分類趣',
    card: { picture: 'card_1.png', summary: '把國稅與地方稅的水晶碎片放進正確的水晶球' },
    backdrop: { picture: 'game_bg_3.png', mask: 'rgba(13, 98, 77, 0.4)' },
    flow: 'play',
    questionSet: 2,
  },
  {
    name: 'catch',
    title: '發票接接樂',
    card: { picture: 'card_3.png', summary: '左右移動手機，接住儲存雲端發票的載具' },
    backdrop: { picture: 'catch/game_bg.png', mask: 'rgba(13, 98, 77, 0.4)' },
    flow: 'play',
    questionSet: 3,
  },
  {
    name: 'flip',
    title: '稅目翻翻樂',
    card: { picture: 'card_4.png', summary: '翻牌配對地方稅稅目與開徵月份' },
    backdrop: { picture: 'flip/game_bg.png', mask: 'rgba(35, 35, 70, 0.3)' },
    flow: 'play',
    questionSet: 4,
  },
  {
    name: 'quiz',
    title: '魔法問答堂',
    card: { picture: 'card_5.png', summary: '通過租稅問答試煉，召喚祕寶' },
    backdrop: { picture: 'game_bg_2.png', mask: 'rgba(19, 174, 103, 0.4)' },
    flow: 'trials',
    questionSet: 5,
  },
]);

/**
 * The states a play leads through, each as the scenes running and, after "|", those paused.
 * "play": loading, rules, the play under its Hud, a question over the frozen play, the result over
 * it. "trials": the Quiz game's trials over the hall and the Hud, the hall alone, then the book
 * over it.
 */
export const SCENE_FLOWS = /** @type {const} */ ({
  play: ['Preload |', 'Menu |', 'Main Hud |', 'Quiz | Main Hud', 'Result | Main Hud'],
  trials: ['Preload |', 'Menu |', 'Main Hud Quiz |', 'Main Hud |', 'Main Hud Result |'],
});

export const GAME_NAMES = GAMES.map((game) => game.name);

/** The game's stage number on the home page: its place in the menu, from 1. */
export const stageOf = (game) => GAMES.indexOf(game) + 1;
