/** Entries of the game registry shared by all scenes of a game. */
export const RegistryKey = {
  data: 'data',
  quizManager: 'quizManager',
  state: 'state',
  entryLink: 'entry-link',
} as const;
