/** Entries of the game registry shared by all scenes of a game. */
export const RegistryKey = {
  data: 'data',
  quizManager: 'quizManager',
  state: 'state',
  entryLink: 'entry-link',
  /** The Hud's countdown in whole seconds, for the play scene that ends a play early. */
  secondsLeft: 'secondsLeft',
} as const;
