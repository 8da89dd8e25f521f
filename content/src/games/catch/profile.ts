import { makeGameLayout } from '../../framework/GameLayout';
import type { GameProfileWith, ProfileSection } from '../../framework/GameProfile';
import { WOOD_BOARD_QUESTIONS, questionScreen } from '../../framework/question/QuestionProfile';
import { SHARED_SCENES } from '../../framework/sharedScenes';
import { MainScene } from './MainScene';
import { CATCH_STORE } from './store';

/** The Catch game: a phone slides along the bottom catching invoice carriers. */
export const catchProfile: GameProfileWith<'catch', ProfileSection> = {
  name: 'catch',
  layout: makeGameLayout(1294),
  version: 'v1.0.6',
  physics: true,
  store: CATCH_STORE,
  assets: { folder: './assets/game-assets/catch/', images: [], animations: [] },
  loadingBar: { frameColor: 0x4a2a27, barColor: 0xdc7f42, outlineColor: '#4a2a27' },
  menu: {
    board: { frame: 'board_1' },
    heading: { frame: 'head_intro', y: { fromTop: 140 } },
    text: { size: 44, color: '#fff', top: { fromTop: 230 } },
    wrapWidth: 560,
    button: { frame: 'btn_1', y: { fromBottom: 140 }, labelSize: 50 },
    stepChange: 'rebuild',
    steps: [
      {
        text: '於指定時間內，左右滑動下方的手機，接住可儲存雲端發票的載具。',
        picture: 'intro_1',
        place: { belowText: 20 },
        button: '下一步',
      },
      {
        text: '接住掉落的載具(手機條碼、信用卡、簽帳金融卡、悠遊卡、一卡通等…)儲存雲端發票，可獲5積分；接到紙本發票則扣除1積分。',
        picture: 'intro_2',
        place: { belowText: 20 },
        button: '開始遊戲',
      },
    ],
  },
  hud: {
    countdown: { seconds: 30, frame: 'board_time', x: 245, y: 60 },
    onTimeUp: { kind: 'quiz' },
    pointMeter: { frame: 'board_point', x: 475, y: 60, textOffset: 45, shrinkLength: 3 },
    fpsText: { x: 30, y: 30, centred: false },
  },
  question: questionScreen(WOOD_BOARD_QUESTIONS, { kind: 'result' }),
  result: {
    board: { frame: 'board_1' },
    wonBy: 'outcome',
    // No outcome ever reaches the Catch result, so it always shows the game-over banner.
    picture: {
      won: { frame: 'end_img_win', x: 360, y: 547 },
      lost: { frame: 'end_img_win', x: 360, y: 547 },
    },
    heading: { kind: 'frames', won: 'head_end_1', lost: 'head_end_2', fromTop: 200 },
    scoreBox: { x: 360, y: 827, width: 480, height: 160, frame: 'ns_1', inset: 52 },
    scoreTextSize: 48,
    button: { frame: 'btn_1', y: { fromBottom: 200 }, labelSize: 50 },
  },
  scenes: { ...SHARED_SCENES, Main: MainScene },
};
