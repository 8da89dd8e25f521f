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

export const SCENE_ORDER: readonly SceneKeyName[] = [
  SceneKey.Preload,
  SceneKey.Menu,
  SceneKey.Main,
  SceneKey.Hud,
  SceneKey.Quiz,
  SceneKey.Result,
];
