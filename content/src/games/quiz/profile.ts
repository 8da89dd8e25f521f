import { makeGameLayout } from '../../framework/GameLayout';
import type { GameProfile } from '../../framework/GameProfile';

/**
 * The Quiz game: six question trials for coins, a magic hall and a collection book. Its rules
 * screen, display, trials and result are its own; until they exist its page builds no game.
 */
export const quizGameProfile: GameProfile = {
  name: 'quiz',
  layout: makeGameLayout(1280),
  version: 'v1.0.3',
  physics: false,
  questionSet: 5,
  store: { defaults: { point: 0, score: 0, quizCount: 0 }, scoreFloor: true },
  assets: { folder: './assets/game-assets/quiz/', images: [], animations: [] },
  loadingBar: { frameColor: 0x673019, barColor: 0xf8b82f, outlineColor: '#673019' },
};
