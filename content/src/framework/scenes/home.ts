/** The label of every way back to the home page. */
export const HOME_LABEL = '回遊戲選單';

/** Leaves the game for the home page; the game and all its data end with this page. */
export function goHome(): void {
  window.location.assign('./');
}
