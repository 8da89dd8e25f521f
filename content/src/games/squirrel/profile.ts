import { makeGameLayout } from '../../framework/GameLayout';
import type { GameProfileWith, ProfileSection } from '../../framework/GameProfile';
import { WOOD_BOARD_QUESTIONS, questionScreen } from '../../framework/question/QuestionProfile';
import { ATLAS_KEY } from '../../framework/atlas';
import { SHARED_SCENES } from '../../framework/sharedScenes';
import { MainScene } from './MainScene';
import { SQUIRREL_STORE } from './store';

/** The Squirrel game: steer a squirrel up a tree trunk, dodging logs. */
export const squirrelProfile: GameProfileWith<'squirrel', ProfileSection> = {
  name: 'squirrel',
  layout: makeGameLayout(1294),
  version: 'v1.0.5',
  physics: true,
  store: SQUIRREL_STORE,
  assets: {
    folder: './assets/game-assets/squirrel/',
    images: [],
    animations: [
      {
        key: 'run',
        frameKey: ATLAS_KEY,
        prefix: 'sprite_role_1_',
        start: 1,
        end: 2,
        zeroPad: 1,
        rate: 8,
        repeat: -1,
        yoyo: false,
      },
    ],
  },
  loadingBar: { frameColor: 0x4a2a27, barColor: 0xdc7f42, outlineColor: '#4a2a27' },
  menu: {
    board: { frame: 'board_1' },
    heading: { frame: 'head_intro', y: { fromTop: 140 } },
    text: { size: 44, color: '#fff', top: { fromTop: 230 } },
    wrapWidth: 550,
    button: { frame: 'btn_1', y: { fromBottom: 140 }, labelSize: 50 },
    stepChange: 'rebuild',
    scenery: { frame: 'tile_tree', width: 776, height: 1294, stepY: 2 },
    steps: [
      {
        text: '於指定時間內，點選左右按鈕，操縱松鼠閃避障礙物，並順利到達終點。',
        picture: 'intro_1',
        place: { belowText: 20 },
        button: '下一步',
      },
      {
        text: '遊戲中遇到卷軸回答問題，答對獲50積分；吃到橡果獲5積分；其他不同物件會有不同狀態。',
        legend: {
          iconX: 190,
          labelX: 250,
          firstBelowText: 70,
          rowGap: 105,
          rows: [
            { frame: 'obj_1', label: '卷軸:回答問題' },
            { frame: 'obj_2', label: '橡果:獲得積分' },
            { frame: 'obj_3', label: '毒菇:緩速' },
            { frame: 'obj_4', label: '盾牌:無敵' },
            { frame: 'obj_5', label: '藥水:回復生命' },
          ],
        },
        button: '下一步',
      },
      {
        text: '每人共3條生命，撞到障礙物木頭會扣除1條生命，吃到藥水可回復生命，於時間內用完生命即遊戲結束。',
        icons: {
          belowText: 20,
          items: [
            { frame: 'hp_off', x: 220 },
            { frame: 'hp_on', x: 360 },
            { frame: 'hp_on', x: 500 },
          ],
        },
        button: '開始遊戲',
      },
    ],
  },
  hud: {
    countdown: { seconds: 30, frame: 'board_time', x: 245, y: 60 },
    onTimeUp: { kind: 'result', outcome: 'win' },
    pointMeter: { frame: 'board_point', x: 475, y: 60, textOffset: 28, shrinkLength: 4 },
    lives: { x: 270, y: 160, spacing: 90, onTexture: 'hp_on', offTexture: 'hp_off', direction: 'reverse' },
    homeButton: { frame: 'btn_home', x: 640, y: 60 },
    fpsText: { x: 30, y: 30, centred: false },
  },
  question: questionScreen(WOOD_BOARD_QUESTIONS, { kind: 'resumePlay' }),
  result: {
    board: { frame: 'board_1' },
    wonBy: 'outcome',
    picture: {
      won: { frame: 'end_win', x: 400, y: 487 },
      lost: { frame: 'end_lose', x: 360, y: 487 },
    },
    heading: { kind: 'frames', won: 'head_end_1', lost: 'head_end_2', fromTop: 200 },
    scoreBox: { x: 360, y: 827, width: 480, height: 160, frame: 'ns_1', inset: 52 },
    scoreTextSize: 56,
    button: { frame: 'btn_1', y: { fromBottom: 200 }, labelSize: 50 },
  },
  scenes: { ...SHARED_SCENES, Main: MainScene },
};
