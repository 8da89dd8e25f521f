import type Phaser from 'phaser';
import { lockViewportZoom } from '../site/viewport';
import type { GameProfile } from './GameProfile';

const ROTATE_HINT = '請將裝置轉向操作';
const HINT_MAX_WIDTH = 992;
const HINT_MAX_HEIGHT = 1024;
const DESKTOP_MIN_SIDE = 1024;

/** The game instance of this page, reachable from tests and the developer's console. */
declare global {
  interface Window {
    game?: Phaser.Game;
  }
}

/** Whether the page runs on a desktop-class screen. */
export function isDesktop(win: Window = window): boolean {
  const ua = win.navigator.userAgent;
  const desktopSystem = /Windows|Macintosh|Linux/i.test(ua) && !/Android|iPhone|iPad|iPod/i.test(ua);
  const touch = 'ontouchstart' in win || win.navigator.maxTouchPoints > 0;
  return (desktopSystem && !touch) || win.innerWidth > DESKTOP_MIN_SIDE || win.innerHeight > DESKTOP_MIN_SIDE;
}

interface PageParts {
  hint: HTMLElement;
  masks: HTMLElement[];
  /** The game's canvas fitted to the window as it is now; undefined without a game. */
  fittedCanvas: () => HTMLCanvasElement;
  layout: GameProfile['layout'];
}

let pendingMaskFrame = 0;

/** Shows or hides the rotate hint and sizes the side masks to the bands beside the canvas. */
export function updateLayout(parts: PageParts, win: Window = window): void {
  const W = win.innerWidth;
  const H = win.innerHeight;
  const gameLandscape = parts.layout.w > parts.layout.h;
  const windowLandscape = W > H;
  const showHint =
    !isDesktop(win) && W < HINT_MAX_WIDTH && H < HINT_MAX_HEIGHT && gameLandscape !== windowLandscape;
  parts.hint.style.display = showHint ? 'flex' : 'none';
  // After the framework has refitted the canvas to the new window; the last request wins.
  win.cancelAnimationFrame(pendingMaskFrame);
  pendingMaskFrame = win.requestAnimationFrame(() => {
    const canvas = parts.fittedCanvas();
    const canvasWidth = canvas.clientWidth;
    const band = Math.max(0, (W - canvasWidth) / 2);
    for (const mask of parts.masks) {
      mask.style.width = `${band}px`;
      mask.style.height = `${H}px`;
    }
  });
}

/**
 * The page bootstrap of one game: locks the viewport zoom, adds the side masks and the rotate
 * hint, and builds the game on the window's load event. Acts only on the game's own page.
 */
export function bootstrapGame(
  profile: GameProfile,
  buildGame: (gameElement: HTMLElement) => Phaser.Game,
  doc: Document = document,
): void {
  const win = doc.defaultView ?? window;
  lockViewportZoom(doc);
  const container = doc.querySelector<HTMLElement>('.js-container');
  const gameElement = doc.querySelector<HTMLElement>(`.js-${profile.name}`);
  if (!container || !gameElement) return;

  const masks = ['app__bg1', 'app__bg2'].map((side) => {
    const mask = doc.createElement('div');
    mask.classList.add(side, `app--mask-${profile.name}`);
    gameElement.appendChild(mask);
    return mask;
  });
  const hint = doc.createElement('div');
  hint.classList.add('app__rotate');
  container.appendChild(hint);
  container.style.height = '100%';
  hint.textContent = ROTATE_HINT;

  win.addEventListener('load', () => {
    const game = buildGame(gameElement);
    win.game = game;
    const parts: PageParts = {
      hint,
      masks,
      layout: profile.layout,
      fittedCanvas: () => {
        // The framework refits on its own next step, which a timer may run after this tick.
        if (game.scale.getParentBounds()) game.scale.refresh();
        return game.canvas;
      },
    };
    updateLayout(parts, win);
    win.addEventListener('resize', () => updateLayout(parts, win));
  });
}
