// The Sort game's pictures: its atlas (fragments, crystal balls, tags, Hud boards, rules,
// question and result pictures, nine-slices) and the separate rules board and glow.
import { svgDoc } from '../lib/svg.mjs';
import { FRAGMENTS, fragment } from './fragments.mjs';
import { BALL_W, BALL_H, ball } from './ball.mjs';
import { BALL_BLUE, BALL_PURPLE } from './common.mjs';
import { introSort, introScore, winPicture, losePicture } from './scenes.mjs';
import { BOARD_W, BOARD_H, boardPanel, glowBurst } from './panel.mjs';
import { ballLabel, feedbackTag, headingTag, timerBoard, stoneBoard, homeIcon, optionSlice, scoreSlice, button } from './ui.mjs';

const EFFECT = 1540;

const frame = (name, width, height, body) => ({ name, width, height, svg: () => svgDoc(width, height, body()) });

const frames = [
  ...FRAGMENTS.flatMap((f) => [
    frame(f.key, f.w, f.h, () => fragment(f, { held: true })),
    frame(`${f.key}_off`, f.w, f.h, () => fragment(f)),
  ]),
  ...[
    ['ball_1', BALL_BLUE],
    ['ball_2', BALL_PURPLE],
  ].flatMap(([name, colour]) => [
    frame(`${name}_off`, BALL_W, BALL_H, () => ball(colour)),
    frame(`${name}_on`, BALL_W, BALL_H, () => ball(colour, { lit: true })),
  ]),
  frame('tag_n', 292, 80, () => ballLabel('國稅', BALL_BLUE)),
  frame('tag_l', 292, 80, () => ballLabel('地方稅', BALL_PURPLE)),
  frame('tag_right', 216, 72, () => feedbackTag(true)),
  frame('tag_wrong', 216, 72, () => feedbackTag(false)),
  frame('tag_intro', 408, 134, () => headingTag('遊戲說明')),
  frame('tag_quiz', 408, 134, () => headingTag('有獎問答')),
  frame('board_timer', 205, 84, () => timerBoard()),
  frame('board_stone', 208, 90, () => stoneBoard()),
  frame('icon_home', 74, 74, () => homeIcon()),
  frame('ns_1', 65, 65, () => optionSlice('plain')),
  frame('ns_2', 65, 65, () => optionSlice('right')),
  frame('ns_3', 65, 65, () => optionSlice('wrong')),
  frame('ns_4', 168, 169, () => scoreSlice()),
  frame('btn_1', 336, 101, () => button(336, 101)),
  frame('btn_2', 434, 101, () => button(434, 101)),
  frame('intro_1', 389, 497, () => introSort()),
  frame('intro_2', 468, 445, () => introScore()),
  frame('tag_win', 545, 436, () => winPicture()),
  frame('tag_lose', 546, 437, () => losePicture()),
];

export default {
  name: 'sort',
  pictures: [
    { path: 'assets/game-assets/sort/board_1.png', width: BOARD_W, height: BOARD_H, svg: () => svgDoc(BOARD_W, BOARD_H, boardPanel()) },
    { path: 'assets/game-assets/sort/effect_1.png', width: EFFECT, height: EFFECT, svg: () => svgDoc(EFFECT, EFFECT, glowBurst()) },
  ],
  // Their words belong to the drawn scene; the screen reader reads the rules' text instead.
  illustrations: ['intro_1', 'intro_2', 'tag_win', 'tag_lose'],
  atlases: [{ path: 'assets/game-assets/sort/item', width: 2048, height: 2048, frames }],
  extras: [],
};
