/** Entries of the game registry that tools and tests read; scenes reach them through the game context. */
export const RegistryKey = {
  data: 'data',
  quizManager: 'quizManager',
  state: 'state',
  entryLink: 'entry-link',
} as const;
