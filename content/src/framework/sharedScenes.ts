import type { GameScenes } from './GameProfile';
import { QuestionScene } from './question/QuestionScene';
import { HudScene } from './scenes/HudScene';
import { MenuScene } from './scenes/MenuScene';
import { PreloadScene } from './scenes/PreloadScene';
import { ResultScene } from './scenes/ResultScene';

/** The framework's scenes; a game adds its own "Main" and may replace any of the others. */
export const SHARED_SCENES = {
  Preload: PreloadScene,
  Menu: MenuScene,
  Hud: HudScene,
  Quiz: QuestionScene,
  Result: ResultScene,
} as const satisfies Omit<GameScenes, 'Main'>;
