import Phaser from 'phaser';

/** How often each text and texture has redrawn the pixels it keeps in place. */
const redraws = new WeakMap<object, number>();

/** Counts a redraw of the pixels that `owner` (a text, a canvas or dynamic texture) keeps in place. */
export function noteRedraw(owner: object): void {
  redraws.set(owner, (redraws.get(owner) ?? 0) + 1);
}

/**
 * What a game would draw if it drew now, written as a flat list of values: every scene that is
 * drawn, its cameras, and every object its cameras would draw, each with all its own fields.
 * Two equal lists draw equal frames. What lives in place inside an object (a text's canvas, a
 * render texture's pixels) stands in the list as the count of its redraws (`noteRedraw`).
 */
export class ScreenPrint {
  private values: unknown[] = [];
  /** Set when what is shown moves without any field saying so (live particles). */
  private moving = false;

  /** Writes the list anew for `game`; `extra` goes in first. */
  take(game: Phaser.Game, extra: readonly unknown[]): void {
    const values = this.values;
    values.length = 0;
    this.moving = false;
    for (const value of extra) values.push(value);
    const canvas = game.canvas;
    values.push(canvas.width, canvas.height);
    for (const scene of game.scene.scenes) {
      const sys = scene.sys;
      values.push(scene);
      if (!isDrawn(sys)) continue;
      values.push(sys.settings.visible, sys.settings.status);
      for (const camera of sys.cameras.cameras) this.writeCamera(camera);
      for (const object of sys.displayList.list) this.writeObject(object);
    }
  }

  /** Whether the list just taken can differ from itself a step later with no field changed. */
  get moves(): boolean {
    return this.moving;
  }

  /** Whether `other`'s list is this one's, value for value. */
  equals(other: ScreenPrint): boolean {
    const a = this.values;
    const b = other.values;
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) {
      if (!Object.is(a[i], b[i])) return false;
    }
    return true;
  }

  private writeCamera(camera: Phaser.Cameras.Scene2D.Camera): void {
    this.writeFields(camera);
    for (const effect of CAMERA_EFFECTS) this.writeFields(camera[effect]);
  }

  private writeObject(object: Phaser.GameObjects.GameObject): void {
    const drawable = object as DrawnObject;
    // Zones and the rex sizers built on them draw nothing: their children are on the list themselves.
    if (typeof drawable.renderCanvas !== 'function' && typeof drawable.renderWebGL !== 'function') return;
    this.values.push(object, object.renderFlags);
    // Hidden or fully transparent: drawn as nothing, whatever else it holds.
    if (object.renderFlags !== Phaser.GameObjects.GameObject.RENDER_MASK) return;
    this.writeFields(object);
    this.values.push(redraws.get(object), redraws.get((object as { texture?: object }).texture ?? object));
    const mask = drawable.mask;
    if (mask instanceof Phaser.Display.Masks.GeometryMask) this.writeFields(mask.geometryMask);
    else if (mask) this.moving = true;
    if (object instanceof Phaser.GameObjects.Particles.ParticleEmitter && object.getAliveParticleCount() > 0) {
      this.moving = true;
    }
    if (object instanceof Phaser.GameObjects.Container || object instanceof Phaser.GameObjects.Layer) {
      for (const child of object.list) this.writeObject(child);
    }
  }

  /**
   * Every own field of `object`: values as they are, and one level into the plain records, lists,
   * points, colours and rectangles it keeps in place (a crop, a path, a tile offset).
   */
  private writeFields(object: object): void {
    const values = this.values;
    const fields = object as Record<string, unknown>;
    for (const key of Object.keys(object)) {
      const value = fields[key];
      values.push(key, value);
      if (typeof value === 'object' && value !== null && opensInPlace(value)) {
        if (Array.isArray(value)) {
          values.push(value.length);
          for (const item of value) values.push(item);
        } else {
          for (const inner of Object.keys(value)) values.push((value as Record<string, unknown>)[inner]);
        }
      }
    }
  }
}

interface DrawnObject {
  renderCanvas?: unknown;
  renderWebGL?: unknown;
  mask?: unknown;
}

const CAMERA_EFFECTS = ['fadeEffect', 'flashEffect', 'shakeEffect', 'panEffect', 'rotateToEffect', 'zoomEffect'] as const;

function opensInPlace(value: object): boolean {
  const kind = Object.getPrototypeOf(value) as object | null;
  return (
    kind === Object.prototype ||
    Array.isArray(value) ||
    value instanceof Phaser.Math.Vector2 ||
    value instanceof Phaser.Display.Color ||
    value instanceof Phaser.Geom.Rectangle
  );
}

/** Phaser's own test of a scene it draws (SceneManager.render). */
function isDrawn(sys: Phaser.Scenes.Systems): boolean {
  const { status, visible } = sys.settings;
  return visible && status >= Phaser.Scenes.LOADING && status < Phaser.Scenes.SLEEPING;
}
