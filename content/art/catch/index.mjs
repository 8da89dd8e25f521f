// The Catch game's atlas: the phone, the falling carriers and paper invoices, the rules, quiz
// and result boards, Hud boards, banners and nine-slices (these last from the shared library).
import { svgDoc } from '../lib/svg.mjs';
import { woodenBoard } from '../lib/board.mjs';
import { timeBoard, pointBoard } from '../lib/hudboards.mjs';
import { plaqueButton } from '../lib/button.mjs';
import { heading } from '../lib/banner.mjs';
import { scoreSlice, optionSlice } from '../lib/slices.mjs';
import { PROPS } from './props.mjs';
import { introSlide, introScore, endWin } from './scenes.mjs';

const frame = (name, width, height, body) => ({ name, width, height, svg: () => svgDoc(width, height, body()) });

const frames = [
  ...Object.entries(PROPS).map(([name, p]) => frame(name, p.w, p.h, () => p.draw())),
  frame('board_1', 695, 1215, () => woodenBoard(695, 1215)),
  frame('board_2', 600, 700, () => woodenBoard(600, 700)),
  frame('board_time', 200, 96, () => timeBoard(200, 96)),
  frame('board_point', 250, 96, () => pointBoard(250, 96)),
  frame('btn_1', 340, 112, () => plaqueButton(340, 112)),
  ...['head_intro', 'head_quiz', 'head_end_1', 'head_end_2'].map((n) => frame(n, 500, 140, () => heading(n, 500, 140))),
  frame('intro_1', 560, 440, () => introSlide(560, 440)),
  frame('intro_2', 580, 400, () => introScore(580, 400)),
  frame('end_img_win', 460, 400, () => endWin(460, 400)),
  frame('ns_1', 160, 160, () => scoreSlice(160)),
  frame('ns_2', 120, 120, () => optionSlice('plain', 120)),
  frame('ns_3', 120, 120, () => optionSlice('right', 120)),
  frame('ns_4', 120, 120, () => optionSlice('wrong', 120)),
];

export default {
  name: 'catch',
  pictures: [],
  // Their words belong to the drawn scene; the screen reader reads the rules' text instead.
  illustrations: ['player_1', 'intro_1', 'intro_2', 'end_img_win'],
  atlases: [{ path: 'assets/game-assets/catch/item', width: 2048, height: 2048, frames }],
  extras: [],
};
