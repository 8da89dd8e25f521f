// The Quiz game's atlas: trials, magic hall and collection book in a night-and-gold look.
import { svgDoc } from '../lib/svg.mjs';
import { TREASURES, PRIZE_SIZE } from './treasures.mjs';
import {
  backdropSlice, optionRow, hudSlice, crystalSlice, slotSlice, revealSlice, pointsSlice, ruleSlice,
  tabBar, tabLight, trialTab, hallTab, bookTab, goldButton, idleButton, nameTag, coinIcon, starIcon, ruleTag,
} from './ui.mjs';
import { vortex, hallGlow, spark, burst } from './magic.mjs';
import { introTrial, introSummon, heroImage, heroTitle, questionBadge } from './scenes.mjs';

const frame = (name, width, height, body) => ({ name, width, height, svg: () => svgDoc(width, height, body()) });

const frames = [
  ...Object.entries(TREASURES).map(([name, draw]) => frame(name, PRIZE_SIZE, PRIZE_SIZE, draw)),
  frame('ns_1', 200, 200, () => backdropSlice(200)),
  frame('ns_2', 120, 120, () => optionRow('plain', 120)),
  frame('ns_3', 120, 120, () => optionRow('right', 120)),
  frame('ns_4', 120, 120, () => optionRow('wrong', 120)),
  frame('ns_5', 104, 52, () => hudSlice(104, 52)),
  frame('ns_6', 120, 120, () => crystalSlice(120)),
  frame('ns_7', 120, 120, () => slotSlice(120)),
  frame('ns_8', 120, 120, () => revealSlice(120)),
  frame('ns_9', 180, 120, () => pointsSlice(180, 120)),
  frame('ns_10', 200, 200, () => ruleSlice(200)),
  frame('panel_1', 660, 108, () => tabBar(660, 108)),
  frame('panel_1_l', 204, 92, () => tabLight('l')),
  frame('panel_1_c', 204, 92, () => tabLight('c')),
  frame('panel_1_r', 204, 92, () => tabLight('r')),
  frame('btn_1', 200, 88, trialTab),
  frame('btn_2', 200, 88, hallTab),
  frame('btn_3', 200, 88, bookTab),
  frame('btn_4', 360, 100, () => goldButton(360, 100)),
  frame('btn_5', 360, 100, () => idleButton(360, 100)),
  frame('tag_1', 164, 40, () => nameTag(164, 40)),
  frame('icon_coin', 64, 64, () => coinIcon(64)),
  frame('icon_coin_2', 34, 34, () => coinIcon(34)),
  frame('icon_star', 30, 30, () => starIcon(30)),
  frame('intro_tag_1', 280, 64, () => ruleTag('通過試煉')),
  frame('intro_tag_2', 280, 64, () => ruleTag('召喚祕寶')),
  frame('intro_1', 440, 110, () => introSummon(440, 110)),
  frame('intro_2', 440, 110, () => introTrial(440, 110)),
  frame('v_body', 400, 400, () => vortex(400)),
  frame('v_effect_1', 500, 500, () => hallGlow(500)),
  frame('v_effect_2', 48, 48, () => spark(48)),
  frame('effect_1', 240, 240, () => burst(240)),
  frame('hero_img', 420, 300, () => heroImage(420, 300)),
  frame('hero_title', 560, 150, () => heroTitle(560, 150)),
  frame('txt_q', 120, 120, () => questionBadge(120)),
];

export default {
  name: 'quiz',
  pictures: [],
  // Their words belong to the drawn scene; the screen reader reads the rules' text instead.
  illustrations: ['intro_1', 'intro_2', 'txt_q'],
  atlases: [{ path: 'assets/game-assets/quiz/item', width: 2048, height: 1024, frames }],
  extras: [],
};
