import Phaser from 'phaser';
import { ATLAS_WORDS } from '../../../generated/atlasFrames';
import { ATLAS_KEY } from '../atlas';
import type { KeyFocus } from '../keys/KeyFocus';
import type { FocusTarget } from '../keys/FocusTarget';
import type { Said, SaidScreen, SaidTarget, SaidText } from './mirrorModel';
import { plainWords } from './plainWords';
import { spokenOf } from './spoken';

/** Items whose tops lie this close count as one line, read left to right. */
const LINE_PX = 8;

interface Placed {
  readonly said: Said;
  readonly top: number;
  readonly left: number;
}

/**
 * Reads what the running scenes show a player: the words of their texts and of their pictures
 * of words, and the targets their screens declare to the keyboard, in reading order. Paused
 * scenes (a frozen play under a question) are left out, as they take no input either.
 */
export function readScreens(game: Phaser.Game, keys: KeyFocus, setName: string): SaidScreen[] {
  const words = ATLAS_WORDS[setName] ?? {};
  return game.scene.getScenes(true).flatMap((scene) => {
    const screen = keys.screenOf(scene);
    const targets = screen?.targets() ?? [];
    const covered = new Set<object>();
    const placed: Placed[] = [];
    for (const target of targets) {
      const said = readTarget(target, keys, words, covered);
      if (said) placed.push(at(said, target.object));
    }
    const texts: Placed[] = [];
    for (const object of scene.children.list) collectTexts(object, words, covered, texts);
    const items = [...placed, ...texts].sort(readingOrder).map((p) => p.said);
    if (screen?.autofocus !== undefined) markHeading(items, texts);
    return items.length ? [{ key: scene, items }] : [];
  });
}

function readTarget(
  target: FocusTarget,
  keys: KeyFocus,
  words: Readonly<Record<string, string>>,
  covered: Set<object>,
): SaidTarget | undefined {
  if (!keys.isPresent(target)) return undefined;
  const access = target.access?.() ?? {};
  const drawn: string[] = [];
  wordsWithin(target.object, words, drawn, covered);
  const spoken = spokenOf(target.object)?.text();
  for (const object of access.covers ?? []) covered.add(object);
  const bounds = target.object.getBounds();
  return {
    kind: 'target',
    key: target,
    role: access.role ?? 'button',
    name: access.name ?? spoken ?? drawn.join(' '),
    checked: access.checked,
    disabled: !keys.isFocusable(target),
    row: Math.round(bounds.centerY),
  };
}

/** The words drawn on `object` and everything it holds; each object read is marked as covered. */
function wordsWithin(
  object: Phaser.GameObjects.GameObject,
  words: Readonly<Record<string, string>>,
  out: string[],
  covered: Set<object>,
): void {
  covered.add(object);
  if (!shows(object)) return;
  const said = wordsOf(object, words);
  if (said) out.push(said);
  if (object instanceof Phaser.GameObjects.Container) {
    for (const child of object.list) wordsWithin(child, words, out, covered);
  }
}

function collectTexts(
  object: Phaser.GameObjects.GameObject,
  words: Readonly<Record<string, string>>,
  covered: ReadonlySet<object>,
  out: Placed[],
): void {
  if (covered.has(object) || !shows(object)) return;
  if (object instanceof Phaser.GameObjects.Container) {
    for (const child of object.list) collectTexts(child, words, covered, out);
    return;
  }
  const text = wordsOf(object, words);
  if (text) out.push(at({ kind: 'text', key: object, text, heading: false, announced: spokenOf(object)?.news !== undefined }, object));
}

/** What an object says: as it was told to be said, else its text, else its picture's words. */
function wordsOf(object: Phaser.GameObjects.GameObject, words: Readonly<Record<string, string>>): string | undefined {
  const spoken = spokenOf(object);
  if (spoken) return spoken.text() || undefined;
  if (object instanceof Phaser.GameObjects.Image && object.texture.key === ATLAS_KEY) {
    return words[object.frame.name];
  }
  const text = (object as { text?: unknown }).text;
  if (typeof text === 'string' && isTextObject(object)) return plainWords(text) || undefined;
  return undefined;
}

function isTextObject(object: Phaser.GameObjects.GameObject): boolean {
  return object instanceof Phaser.GameObjects.Text || object.type === 'rexBBCodeText';
}

/** Drawn and seen: visible, not fully transparent, inside a visible parent. */
function shows(object: Phaser.GameObjects.GameObject): boolean {
  const o = object as Phaser.GameObjects.GameObject & { visible?: boolean; alpha?: number };
  if (!o.active || o.visible === false || o.alpha === 0) return false;
  return !o.parentContainer || shows(o.parentContainer);
}

function at(said: Said, object: Phaser.GameObjects.GameObject): Placed {
  const bounds = (object as unknown as Phaser.GameObjects.Components.GetBounds).getBounds();
  return { said, top: bounds.top, left: bounds.left };
}

function readingOrder(a: Placed, b: Placed): number {
  if (Math.abs(a.top - b.top) > LINE_PX) return a.top - b.top;
  return a.left - b.left;
}

/** On a screen that offers a way on, the first picture of words is its heading, else its first text. */
function markHeading(items: Said[], texts: readonly Placed[]): void {
  const pictures = new Set(texts.filter((t) => t.said.key instanceof Phaser.GameObjects.Image).map((t) => t.said));
  const picture = items.findIndex((i) => pictures.has(i));
  const first = picture !== -1 ? picture : items.findIndex((i) => i.kind === 'text');
  if (first === -1) return;
  const heading = items[first] as SaidText;
  items[first] = { ...heading, heading: true };
}
