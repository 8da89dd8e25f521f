/** Leaves the game for the home page; the game and all its data end with this page. */
export function goHome(): void {
  window.location.assign('./');
}
