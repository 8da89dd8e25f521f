import { makeGameLayout } from '../../framework/GameLayout';
import type { GameProfileWith, ProfileSection } from '../../framework/GameProfile';
import { WOOD_BOARD_QUESTIONS, questionScreen } from '../../framework/question/QuestionProfile';
import { SHARED_SCENES } from '../../framework/sharedScenes';
import { MainScene } from './MainScene';
import { FLIP_STORE } from './store';

/** The Flip game: pair the periodic local taxes with their levy months by turning cards. */
export const flipProfile: GameProfileWith<'flip', ProfileSection> = {
  name: 'flip',
  layout: makeGameLayout(1294),
  version: 'v1.0.6',
  physics: false,
  store: FLIP_STORE,
  assets: { folder: './assets/game-assets/flip/', images: [], animations: [] },
  loadingBar: { frameColor: 0x4a2a27, barColor: 0xdc7f42, outlineColor: '#4a2a27' },
  menu: {
    board: { frame: 'board_3' },
    heading: { frame: 'tag_intro', y: { fromTop: 100 } },
    text: { size: 52, color: '#000', top: { fromTop: 200 } },
    wrapWidth: 630,
    button: { frame: 'btn_1', y: { fromBottom: 80 }, labelSize: 50 },
    stepChange: 'rebuild',
    steps: [
      {
        text: '於指定時間內，翻開牌卡配對地方稅三大定期開徵稅目及開徵月份，越快配對完成者，獲得積分越高。',
        picture: 'intro_1',
        place: { belowText: 0 },
        button: '下一步',
      },
      {
        text: '時間內完成全部配對，將開啟問答題目，答對加50積分，並可獲得剩餘秒數對應積分(如：剩餘10秒，可獲得10分)。',
        picture: 'intro_2',
        place: { belowText: 40 },
        button: '開始遊戲',
      },
    ],
  },
  hud: {
    countdown: { seconds: 60, frame: 'board_time', x: 360, y: 60 },
    onTimeUp: { kind: 'result', outcome: 'lose' },
    fpsText: { x: 30, y: 30, centred: false },
  },
  question: questionScreen(WOOD_BOARD_QUESTIONS, { kind: 'result', outcome: 'win' }),
  result: {
    board: { frame: 'board_1' },
    wonBy: 'outcome',
    picture: {
      won: { frame: 'end_img_win', x: 360, y: 547 },
      lost: { frame: 'end_img_lose', x: 360, y: 547 },
    },
    heading: { kind: 'frames', won: 'head_end_1', lost: 'head_end_2', fromTop: 200 },
    scoreBox: { x: 360, y: 887, width: 480, height: 160, frame: 'ns_1', inset: 52 },
    scoreTextSize: 48,
    timeBonus: { size: 48, color: '#fff', aboveBox: 130 },
    button: { frame: 'btn_1', y: { fromBottom: 200 }, labelSize: 50 },
  },
  scenes: { ...SHARED_SCENES, Main: MainScene },
};
