// The Squirrel game's atlas: the climber, the six kinds on the trunk, hearts, steering buttons,
// the trunk strip, the rules and result pictures, and the boards, banners and nine-slices (these
// last from the shared library).
import { svgDoc } from '../lib/svg.mjs';
import { woodenBoard } from '../lib/board.mjs';
import { timeBoard, pointBoard } from '../lib/hudboards.mjs';
import { plaqueButton } from '../lib/button.mjs';
import { heading } from '../lib/banner.mjs';
import { scoreSlice, optionSlice } from '../lib/slices.mjs';
import { PROPS } from './props.mjs';
import { trunkTile, TILE_W, TILE_H } from './trunk.mjs';
import { introSteer, endWin, endLose, acornMedal } from './scenes.mjs';

const frame = (name, width, height, body) => ({ name, width, height, svg: () => svgDoc(width, height, body()) });

const frames = [
  ...Object.entries(PROPS).map(([name, p]) => frame(name, p.w, p.h, () => p.draw())),
  frame('tile_tree', TILE_W, TILE_H, trunkTile),
  frame('intro_1', 560, 520, () => introSteer(560, 520)),
  frame('end_win', 520, 400, () => endWin(520, 400)),
  frame('end_lose', 420, 380, () => endLose(420, 380)),
  frame('point_end_1', 140, 140, () => acornMedal(true)),
  frame('point_end_2', 140, 140, () => acornMedal(false)),
  frame('board_1', 696, 1216, () => woodenBoard(696, 1216)),
  frame('board_2', 360, 380, () => woodenBoard(360, 380)),
  frame('board_time', 200, 96, () => timeBoard(200, 96)),
  frame('board_point', 250, 96, () => pointBoard(250, 96)),
  frame('btn_1', 340, 112, () => plaqueButton(340, 112)),
  ...['head_intro', 'head_quiz', 'head_end_1', 'head_end_2'].map((n) => frame(n, 500, 140, () => heading(n, 500, 140))),
  frame('ns_1', 160, 160, () => scoreSlice(160)),
  frame('ns_2', 120, 120, () => optionSlice('plain', 120)),
  frame('ns_3', 120, 120, () => optionSlice('right', 120)),
  frame('ns_4', 120, 120, () => optionSlice('wrong', 120)),
];

export default {
  name: 'squirrel',
  pictures: [],
  // Their words belong to the drawn scene; the screen reader reads the rules' text instead.
  illustrations: ['obj_1', 'intro_1'],
  atlases: [{ path: 'assets/game-assets/squirrel/item', width: 2048, height: 2048, frames }],
  extras: [],
};
