import { makeGameLayout } from '../../framework/GameLayout';
import type { GameProfileWith, ProfileSection } from '../../framework/GameProfile';
import { questionScreen } from '../../framework/question/QuestionProfile';
import { SHARED_SCENES } from '../../framework/sharedScenes';
import { MainScene } from './MainScene';
import { SORT_QUESTIONS } from './questionLook';
import { SORT_STORE } from './store';

/** The Sort game: crystal fragments of national and local taxes into two crystal balls. */
export const sortProfile: GameProfileWith<'sort', ProfileSection> = {
  name: 'sort',
  layout: makeGameLayout(1294),
  version: 'v1.1.3',
  physics: false,
  store: SORT_STORE,
  assets: {
    folder: './assets/game-assets/sort/',
    images: [
      { key: 'board', file: 'board_1.png' },
      { key: 'effect', file: 'effect_1.png' },
    ],
    animations: [],
  },
  loadingBar: { frameColor: 0x673019, barColor: 0xf8b82f, outlineColor: '#673019' },
  menu: {
    board: { image: 'board' },
    heading: { frame: 'tag_intro', y: { at: 197 } },
    text: { size: 40, color: '#000', top: { at: 297 } },
    wrapWidth: { boardShare: 0.95 },
    button: { frame: 'btn_1', y: { at: 1100 }, labelSize: 48 },
    stepChange: 'inPlace',
    steps: [
      {
        text: '於指定時間內，將國稅或地方稅稅目的水晶碎片放入正確水晶球內。時間內成功合成國稅、地方稅記憶水晶，將開啟問答題目。',
        picture: 'intro_1',
        place: { centreY: 747 },
        button: '下一步',
      },
      {
        text: '遊戲中將水晶碎片放置對的水晶球，加5積分；放置錯的水晶球，扣5積分。回答問題，答對加50積分。',
        picture: 'intro_2',
        place: { centreY: 777 },
        button: '開始遊戲',
      },
    ],
  },
  hud: {
    countdown: { seconds: 60, frame: 'board_timer', x: 245, y: 60 },
    onTimeUp: { kind: 'result' },
    pointMeter: { frame: 'board_stone', x: 475, y: 60, textOffset: 28, shrinkLength: 4 },
    homeButton: { frame: 'icon_home', x: 640, y: 60 },
    fpsText: { x: 360, y: 24, centred: true },
  },
  question: questionScreen(SORT_QUESTIONS, { kind: 'result' }),
  result: {
    board: { image: 'board' },
    wonBy: 'boardCleared',
    picture: {
      won: { frame: 'tag_win', x: 360, y: 367 },
      lost: { frame: 'tag_lose', x: 360, y: 367 },
    },
    heading: { kind: 'text', won: '成功合成記憶水晶', lost: '再接再厲', size: 56, color: '#000', x: 360, y: 647 },
    scoreBox: { x: 360, y: 787, width: 560, height: 160, frame: 'ns_4', inset: 52 },
    scoreTextSize: 56,
    button: { frame: 'btn_2', y: { at: 1000 }, labelSize: 48 },
  },
  scenes: { ...SHARED_SCENES, Main: MainScene },
};
