import Phaser from 'phaser';
import BBCodeText from 'phaser3-rex-plugins/plugins/bbcodetext.js';
import { noteRedraw, ScreenPrint } from './screenPrint';

// The private members of Phaser 3.80.1 that a step reads besides the public ones (Game.step's
// own body); the browser test of Phaser's insides names them.
interface GameInside {
  pendingDestroy: boolean;
  runDestroy(): void;
}

interface SceneManagerInside {
  isProcessing: boolean;
}

interface RendererInside {
  contextLost?: boolean;
  snapshotState: { callback: unknown };
}

/** Changes that may concern any object: textures added or removed, a resize, the page shown again. */
let gameVersion = 0;
/** Set by a drawing whose next draw of the same state will differ from this one. */
let drawAgain = false;

/**
 * Asks for the next step's frame to be drawn even if nothing changes, for a drawing that depends
 * on how often it was drawn (a copy made once a picture stood still for two draws).
 */
export function drawNextStepToo(): void {
  drawAgain = true;
}

const REDRAWS: readonly (readonly [object, readonly string[]])[] = [
  [Phaser.GameObjects.Text.prototype, ['updateText']],
  [BBCodeText.prototype, ['updateText']],
  [Phaser.Textures.CanvasTexture.prototype, ['update', 'refresh', 'setSize', 'clear', 'draw', 'drawFrame', 'putData', 'setPixel']],
  [
    Phaser.Textures.DynamicTexture.prototype,
    ['setSize', 'fill', 'clear', 'stamp', 'erase', 'draw', 'drawFrame', 'repeat', 'batchDraw', 'batchDrawFrame', 'endDraw'],
  ],
];

let redrawsCounted = false;

function countRedraws(): void {
  if (redrawsCounted) return;
  redrawsCounted = true;
  for (const [owner, names] of REDRAWS) {
    const methods = owner as Record<string, unknown>;
    for (const name of names) {
      const own = methods[name];
      if (typeof own !== 'function') throw new Error(`no ${name} to follow on ${owner.constructor.name}`);
      methods[name] = function (this: object, ...args: unknown[]): unknown {
        noteRedraw(this);
        return (own as (...a: unknown[]) => unknown).apply(this, args);
      };
    }
  }
}

const countChange = (): void => {
  gameVersion++;
};

/**
 * Draws a game's frame only when it would differ from the one drawn last: each step runs whole
 * (input, scenes, clocks, tweens, the focus marker), then the screen's print is taken, and the
 * canvas is drawn only when the print differs from the one taken when it was last drawn, or
 * something on it moves by itself. A skipped frame leaves the canvas as it is: a 2D canvas keeps
 * its pixels, and a WebGL canvas that is not drawn to keeps showing its last frame.
 */
export class FrameGate {
  private shown = new ScreenPrint();
  private next = new ScreenPrint();
  private drawnOnce = false;
  private drawn = 0;
  private drawnAt = -1;

  constructor(private readonly game: Phaser.Game) {
    countRedraws();
    game.textures.on(Phaser.Textures.Events.ADD, countChange);
    game.textures.on(Phaser.Textures.Events.REMOVE, countChange);
    game.scale.on(Phaser.Scale.Events.RESIZE, countChange);
    // A page shown again, or a canvas whose pixels the browser dropped and gave back blank.
    game.events.on(Phaser.Core.Events.VISIBLE, countChange);
    game.events.once(Phaser.Core.Events.READY, () => game.canvas.addEventListener('contextrestored', countChange));
    game.step = (time: number, delta: number): void => this.step(time, delta);
  }

  /** Frames drawn since the game began. */
  get framesDrawn(): number {
    return this.drawn;
  }

  /** The game step (`loop.frame`) that drew the frame shown. */
  get lastDrawnStep(): number {
    return this.drawnAt;
  }

  /**
   * Whether the next step draws even if it changes nothing: a drawing asked for it, or something
   * changed after the last drawing (in a promise's continuation, say, which runs after the step).
   */
  get redrawsNextStep(): boolean {
    this.takePrint();
    return drawAgain || this.needsDrawing();
  }

  /** Draws the frame now, whether or not anything changed. */
  drawNow(): void {
    const renderer = this.game.renderer;
    this.takePrint();
    renderer.preRender();
    this.game.scene.render(renderer);
    renderer.postRender();
    this.keepPrint();
  }

  /** Phaser's step (Game.step), with its drawing left out when the frame would be the same. */
  private step(time: number, delta: number): void {
    const game = this.game;
    const inside = game as unknown as GameInside;
    if (inside.pendingDestroy) {
      inside.runDestroy();
      return;
    }
    if (game.isPaused) return;
    const events = game.events;
    const renderer = game.renderer;
    events.emit(Phaser.Core.Events.PRE_STEP, time, delta);
    events.emit(Phaser.Core.Events.STEP, time, delta);
    game.scene.update(time, delta);
    events.emit(Phaser.Core.Events.POST_STEP, time, delta);
    // Phaser's pointer-over checks run here, before the drawing, so what they change is drawn now.
    events.emit(Phaser.Core.Events.PRE_RENDER, renderer, time, delta);
    this.takePrint();
    const again = drawAgain;
    drawAgain = false;
    if (again || this.needsDrawing()) {
      renderer.preRender();
      game.scene.render(renderer);
      renderer.postRender();
      this.keepPrint();
    } else {
      // The scene manager's drawing ends its step; requests made from now on are carried out at once.
      (game.scene as unknown as SceneManagerInside).isProcessing = false;
    }
    events.emit(Phaser.Core.Events.POST_RENDER, renderer, time, delta);
  }

  private needsDrawing(): boolean {
    return !this.drawnOnce || this.next.moves || !this.next.equals(this.shown);
  }

  private takePrint(): void {
    const renderer = this.game.renderer as unknown as RendererInside;
    this.next.take(this.game, [gameVersion, renderer.contextLost, renderer.snapshotState.callback]);
  }

  private keepPrint(): void {
    [this.shown, this.next] = [this.next, this.shown];
    this.drawnOnce = true;
    this.drawn++;
    this.drawnAt = this.game.loop.frame;
  }
}
