// The Flip game's atlas: the card back and eight faces, the verdict tags, the rules pictures and
// the result pictures of its own, and the boards, banners, buttons and nine-slices from the
// shared library.
import { svgDoc, place } from '../lib/svg.mjs';
import { woodenBoard } from '../lib/board.mjs';
import { timeBoard } from '../lib/hudboards.mjs';
import { plaqueButton, homeButton } from '../lib/button.mjs';
import { heading, ribbonBanner } from '../lib/banner.mjs';
import { scoreSlice, optionSlice } from '../lib/slices.mjs';
import { CARD_W, CARD_H, cardBack, taxFace, monthFace } from './cards.mjs';
import { PARCHMENT_PANEL, verdict, introPairing, introPoints, endWin, endLose } from './scenes.mjs';
import { WOOD } from '../lib/palette.mjs';

const frame = (name, width, height, body) => ({ name, width, height, svg: () => svgDoc(width, height, body()) });

const frames = [
  frame('card_0', CARD_W, CARD_H, cardBack),
  ...['card_1', 'card_2', 'card_3'].map((n) => frame(n, CARD_W, CARD_H, () => taxFace(n))),
  ...['card_4', 'card_5', 'card_6', 'card_7', 'card_8'].map((n) => frame(n, CARD_W, CARD_H, () => monthFace(n))),
  frame('tag_right', 216, 72, () => verdict(true)),
  frame('tag_wrong', 216, 72, () => verdict(false)),
  frame('board_time', 208, 88, () => timeBoard(208, 88)),
  // A slimmer frame than the wooden boards': the rules text is wrapped 630 wide.
  frame('board_3', 683, 1126, () => woodenBoard(683, 1126, { panel: PARCHMENT_PANEL, frameWidth: 20 })),
  frame('tag_intro', 408, 134, () => ribbonBanner(408, 134, { text: '遊戲說明', band: WOOD.orange, tail: WOOD.mid })),
  frame('intro_1', 635, 488, introPairing),
  frame('intro_2', 489, 271, introPoints),
  frame('btn_1', 336, 101, () => plaqueButton(336, 101)),
  frame('board_1', 695, 1215, () => woodenBoard(695, 1215)),
  frame('board_2', 650, 422, () => woodenBoard(650, 422)),
  frame('head_intro', 366, 131, () => heading('head_intro', 366, 131)),
  frame('head_quiz', 366, 131, () => heading('head_quiz', 366, 131)),
  frame('head_end_1', 539, 191, () => heading('head_end_1', 539, 191)),
  frame('head_end_2', 539, 192, () => heading('head_end_2', 539, 192)),
  frame('end_img_win', 528, 306, endWin),
  frame('end_img_lose', 436, 388, endLose),
  frame('ns_1', 168, 168, () => scoreSlice(168)),
  frame('ns_2', 64, 64, () => optionSlice('plain', 64)),
  frame('ns_3', 64, 64, () => optionSlice('right', 64)),
  frame('ns_4', 64, 64, () => optionSlice('wrong', 64)),
  frame('icon_home', 74, 74, () => place(homeButton(), 96, 96, 37, 37, 74 / 96)),
];

export default {
  name: 'flip',
  pictures: [],
  // Their words belong to the drawn scene; the screen reader reads the rules' text instead.
  illustrations: ['intro_1', 'intro_2', 'end_img_win'],
  atlases: [{ path: 'assets/game-assets/flip/item', width: 2048, height: 2048, frames }],
  extras: [],
};
