/** The six scenes of every game, in registration (and drawing) order. */
export const SceneKey = {
  Preload: 'Preload',
  Menu: 'Menu',
  Main: 'Main',
  Hud: 'Hud',
  Quiz: 'Quiz',
  Result: 'Result',
} as const;

export type SceneKeyName = (typeof SceneKey)[keyof typeof SceneKey];
