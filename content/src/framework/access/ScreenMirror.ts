import Phaser from 'phaser';
import type { KeyFocus } from '../keys/KeyFocus';
import type { FocusTarget } from '../keys/FocusTarget';
import type { FrameGate } from '../render/phaserPatches';
import { signature, type SaidScreen } from './mirrorModel';
import { MirrorView } from './MirrorView';
import { readScreens } from './readScreens';
import { spokenOf } from './spoken';

/** A screen that opens over a play is announced by its heading and this many texts after it. */
const OPENING_TEXTS = 2;

/**
 * The accessible mirror of a game: after every step that drew a frame it reads what the running
 * scenes show and the targets they declare (`readScreens`), and keeps the page's hidden copy of
 * it in step (`MirrorView`); it never touches the canvas. A step that drew nothing showed nothing
 * new, so a still screen costs the mirror no reading either. The keyboard's focus and the screen reader's are
 * one: the element of the focused target takes the page's focus, and a screen reader's focus
 * or press on an element is the keyboard's focus or press on its target. During a play a
 * polite live region announces what the objects' news says (score, lives, time) and each
 * screen that opens over the play.
 */
export class ScreenMirror {
  private readonly view: MirrorView;
  private shownSignature = '';
  private shownScreens = new Set<object>();
  /** The page's first screen is not announced: its button takes the focus, and is read. */
  private shownAny = false;
  private readonly lastNews = new WeakMap<object, string>();
  private focusedTarget?: FocusTarget;
  private focusedElement?: HTMLElement;

  constructor(
    private readonly game: Phaser.Game,
    private readonly keys: KeyFocus,
    private readonly frames: FrameGate,
    parent: HTMLElement,
    private readonly setName: string,
  ) {
    this.view = new MirrorView(parent, {
      focused: (target) => keys.takeFocus(target),
      pressed: (target) => keys.pressFromReader(target),
    });
    game.events.on(Phaser.Core.Events.POST_RENDER, () => this.afterStep());
  }

  private afterStep(): void {
    if (this.frames.lastDrawnStep !== this.game.loop.frame) {
      this.followFocus();
      return;
    }
    const screens = readScreens(this.game, this.keys, this.setName);
    const shown = signature(screens);
    const said: string[] = [];
    if (shown !== this.shownSignature) {
      this.shownSignature = shown;
      this.view.show(screens);
      said.push(...this.opened(screens));
    }
    said.push(...this.news());
    if (said.length) this.view.announce([...new Set(said)].join('。'));
    this.followFocus();
  }

  /** A screen that opens after the first (a question over a play, a result) is announced. */
  private opened(screens: readonly SaidScreen[]): string[] {
    const before = this.shownScreens;
    this.shownScreens = new Set(screens.map((s) => s.key));
    const first = !this.shownAny;
    this.shownAny ||= screens.length > 0;
    if (first) return [];
    return screens.flatMap((screen) => {
      if (before.has(screen.key)) return [];
      const heading = screen.items.findIndex((i) => i.kind === 'text' && i.heading);
      if (heading === -1) return [];
      // What announces itself (a question) follows with the news.
      const texts = screen.items
        .slice(heading, heading + 1 + OPENING_TEXTS)
        .flatMap((i, n) => (i.kind === 'text' && (n === 0 || !i.announced) ? [i.text] : []));
      return [texts.join('：')];
    });
  }

  /** The news of every object in a running scene that changed since it was last announced. */
  private news(): string[] {
    const news: string[] = [];
    for (const scene of this.game.scene.getScenes(true)) {
      for (const object of scene.children.list) {
        const said = spokenOf(object)?.news?.();
        if (said === undefined || this.lastNews.get(object) === said) continue;
        this.lastNews.set(object, said);
        news.push(said);
      }
    }
    return news.length ? [news.join('，')] : [];
  }

  /** The page's focus goes where the keyboard's went, once per change. */
  private followFocus(): void {
    const target = this.keys.current;
    const element = target ? this.view.elementOf(target) : undefined;
    if (target === this.focusedTarget && element === this.focusedElement) return;
    this.focusedTarget = target;
    this.focusedElement = element;
    if (element && element.ownerDocument.activeElement !== element) element.focus({ preventScroll: true });
  }
}
