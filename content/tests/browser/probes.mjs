// Functions that run inside a game page and read its game through window.game only. Browser
// tests pass them to page.evaluate; tools that drive the real program send them as script text.

/**
 * What a player can press now: every enabled, visible interactive object of the running scenes,
 * with its scene, its centre in logical canvas points (x, y) and in the page's CSS pixels
 * (clientX, clientY).
 */
export function pressTargetsInPage() {
  const game = window.game;
  if (!game) return [];
  const rect = game.canvas.getBoundingClientRect();
  const scale = rect.width / game.scale.width;
  return game.scene.getScenes(true).flatMap((scene) =>
    (scene.input?._list ?? [])
      .filter((o) => o.input?.enabled && o.active && o.visible && typeof o.getBounds === 'function')
      .map((o) => {
        const b = o.getBounds();
        return {
          scene: scene.sys.settings.key,
          x: b.centerX,
          y: b.centerY,
          clientX: rect.left + b.centerX * scale,
          clientY: rect.top + b.centerY * scale,
        };
      }),
  );
}

/** Where the game's canvas lies in the page's CSS pixels and its scale from logical points; null without a game. */
export function canvasRectInPage() {
  const game = window.game;
  if (!game) return null;
  const rect = game.canvas.getBoundingClientRect();
  return { left: rect.left, top: rect.top, scale: rect.width / game.scale.width, width: game.scale.width, height: game.scale.height };
}
