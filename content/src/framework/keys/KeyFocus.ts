import Phaser from 'phaser';
import { FocusMarker } from './FocusMarker';
import { FocusRing, type RingScreen } from './FocusRing';
import type { FocusHandle, FocusTarget, KeyScreen } from './FocusTarget';

/** Keys the framework answers on every screen. */
const TAB = 'Tab';
const PRESS_KEYS: ReadonlySet<string> = new Set(['Enter', ' ']);
/** Kept from the page, modifiers or not: Tab would leave the canvas, Space and arrows scroll. */
const CAPTURED = [
  Phaser.Input.Keyboard.KeyCodes.TAB,
  Phaser.Input.Keyboard.KeyCodes.SPACE,
  Phaser.Input.Keyboard.KeyCodes.ENTER,
  Phaser.Input.Keyboard.KeyCodes.UP,
  Phaser.Input.Keyboard.KeyCodes.DOWN,
  Phaser.Input.Keyboard.KeyCodes.LEFT,
  Phaser.Input.Keyboard.KeyCodes.RIGHT,
];

/** A key as the screens name it: `KeyboardEvent.key`, single characters in lower case. */
export function keyName(event: KeyboardEvent): string {
  return event.key.length === 1 ? event.key.toLowerCase() : event.key;
}

/**
 * The keyboard's focus over the whole game: Tab and Shift+Tab walk the targets the running
 * scenes declare, Enter and Space press the focused one, and each screen's own keys act on it.
 * Keys come through each running scene's keyboard plugin, so a paused scene hears none, as it
 * takes no pointer input either. The marker shows once a key has been used; a pointer press
 * hides it again. Every key press is numbered as it goes down, so that a screen can tell a key
 * held since before it showed.
 */
export class KeyFocus implements FocusHandle {
  private readonly screens = new Map<Phaser.Scene, KeyScreen>();
  private readonly ring: FocusRing<FocusTarget>;
  private readonly marker = new FocusMarker();
  /** The keyboard's events reach every running scene's plugin; each is acted on once. */
  private readonly seen = new WeakSet<KeyboardEvent>();
  /** The target on which Enter or Space went down, until it comes up. */
  private armed?: FocusTarget;
  private keysInUse = false;
  /** Keys down now, by `KeyboardEvent.code`, each with the number of the press that put it down. */
  private readonly down = new Map<string, number>();
  private pressCount = 0;

  constructor(private readonly game: Phaser.Game) {
    this.ring = new FocusRing<FocusTarget>(
      { present: (t) => this.present(t), focusable: (t) => this.focusable(t) },
      (from, to) => this.changed(from, to),
    );
    game.events.once(Phaser.Core.Events.READY, () => this.boot());
  }

  /** The screen `scene` shows from now on; it lapses when the scene shuts down. */
  declare(scene: Phaser.Scene, screen: KeyScreen): void {
    this.screens.set(scene, screen);
    scene.events.once(Phaser.Scenes.Events.SHUTDOWN, () => {
      if (this.screens.get(scene) === screen) this.screens.delete(scene);
    });
  }

  get current(): FocusTarget | undefined {
    return this.ring.current;
  }

  /** What `scene` declared it shows, while it does. */
  screenOf(scene: Phaser.Scene): KeyScreen | undefined {
    return this.screens.get(scene);
  }

  /** Still on screen in a running scene. */
  isPresent(target: FocusTarget): boolean {
    return this.present(target);
  }

  /** Takes a press now. */
  isFocusable(target: FocusTarget): boolean {
    return this.focusable(target);
  }

  /** A screen reader came onto `target`: the marker goes there too, as after a key. */
  takeFocus(target: FocusTarget): void {
    if (target === this.ring.current || !this.present(target)) return;
    this.showMarker(true);
    this.ring.set(target);
  }

  /** A screen reader pressed `target`: what Enter going down and up on it does. */
  pressFromReader(target: FocusTarget): void {
    if (!this.present(target)) return;
    this.disarm();
    this.ring.set(target);
    target.keyDown();
    target.keyUp?.();
  }

  /** Whether the marker shows: a key was used since the last pointer press. */
  get markerShown(): boolean {
    return this.keysInUse && this.ring.current !== undefined;
  }

  set(target: FocusTarget | undefined): void {
    this.ring.set(target);
  }

  /** The number of the latest key press: every key that goes down from now on gets a higher one. */
  get presses(): number {
    return this.pressCount;
  }

  private boot(): void {
    const game = this.game;
    game.input.keyboard?.addCapture(CAPTURED);
    for (const scene of game.scene.scenes) {
      // A scene's keyboard plugin drops its listeners when the scene shuts down.
      scene.events.on(Phaser.Scenes.Events.CREATE, () => this.listen(scene));
    }
    game.events.on(Phaser.Core.Events.POST_STEP, () => this.afterStep());
    game.events.on(Phaser.Core.Events.BLUR, () => {
      this.disarm();
      // The window hears no key come up while it is away.
      this.down.clear();
    });
    // Capturing, so that a press is numbered before the framework's own listener hands it on.
    window.addEventListener('keydown', this.numberPress, true);
    window.addEventListener('keyup', this.endPress, true);
    // A press anywhere in the window, the bands beside the canvas too, hides the marker. Heard
    // on its way back up, after the framework has handled it on the canvas: the lifted fragment
    // is still the one on top when the press looks for what it takes.
    window.addEventListener('mousedown', this.pointerPressed);
    window.addEventListener('touchstart', this.pointerPressed, { passive: true });
  }

  private readonly pointerPressed = (): void => this.showMarker(false);

  private readonly numberPress = (event: KeyboardEvent): void => {
    const code = event.code || keyName(event);
    // A repeat of a key not seen going down was held before the window had the focus.
    if (!this.down.has(code)) this.down.set(code, event.repeat ? 0 : ++this.pressCount);
  };

  private readonly endPress = (event: KeyboardEvent): void => {
    this.down.delete(event.code || keyName(event));
  };

  private listen(scene: Phaser.Scene): void {
    const keyboard = scene.input.keyboard;
    if (!keyboard) return;
    keyboard.off(Phaser.Input.Keyboard.Events.ANY_KEY_DOWN, this.onKeyDown);
    keyboard.off(Phaser.Input.Keyboard.Events.ANY_KEY_UP, this.onKeyUp);
    keyboard.on(Phaser.Input.Keyboard.Events.ANY_KEY_DOWN, this.onKeyDown);
    keyboard.on(Phaser.Input.Keyboard.Events.ANY_KEY_UP, this.onKeyUp);
  }

  private readonly onKeyDown = (event: KeyboardEvent): void => {
    if (this.seen.has(event)) return;
    this.seen.add(event);
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const name = keyName(event);
    const screens = this.runningScreens();
    if (name === TAB) {
      // Shift+Tab too: the canvas keeps the focus, so Tab never leaves for the browser.
      event.preventDefault();
      this.showMarker(true);
      this.disarm();
      this.ring.move(this.ringScreens(screens), event.shiftKey ? -1 : 1);
      return;
    }
    if (PRESS_KEYS.has(name)) {
      event.preventDefault();
      this.showMarker(true);
      if (event.repeat) return;
      this.ring.refresh(this.ringScreens(screens));
      const target = this.ring.current;
      if (!target || !this.present(target)) return;
      this.armed = target;
      target.keyDown();
      return;
    }
    // The screen on top first.
    for (const { screen } of [...screens].reverse()) {
      const key = screen.keys?.find((k) => k.keys.includes(name));
      if (!key) continue;
      event.preventDefault();
      this.showMarker(true);
      if (event.repeat) return;
      this.ring.refresh(this.ringScreens(screens));
      key.action(this, this.down.get(event.code || name) ?? this.pressCount);
      return;
    }
  };

  private readonly onKeyUp = (event: KeyboardEvent): void => {
    if (this.seen.has(event)) return;
    this.seen.add(event);
    if (!PRESS_KEYS.has(keyName(event))) return;
    const armed = this.armed;
    this.armed = undefined;
    if (armed && armed === this.ring.current && this.present(armed)) armed.keyUp?.();
  };

  private afterStep(): void {
    this.ring.refresh(this.ringScreens(this.runningScreens()));
    const current = this.ring.current;
    if (this.armed && (this.armed !== current || !this.present(this.armed))) this.disarm();
    this.marker.draw(this.markerShown ? current?.object : undefined);
  }

  private showMarker(on: boolean): void {
    if (this.keysInUse === on) return;
    this.keysInUse = on;
    this.ring.current?.mark?.(on);
  }

  private changed(from: FocusTarget | undefined, to: FocusTarget | undefined): void {
    if (this.armed && this.armed === from) this.disarm();
    if (this.keysInUse) {
      // A target gone keeps the look it had; one frozen under a paused scene (a play that
      // stopped) is put back as it would lie unfocused.
      if (from?.object.active) from.mark?.(false);
      to?.mark?.(true);
    }
    to?.reveal?.();
  }

  private disarm(): void {
    const armed = this.armed;
    this.armed = undefined;
    armed?.keyCancel?.();
  }

  /** The running scenes' screens, in registration (drawing) order. */
  private runningScreens(): Array<{ scene: Phaser.Scene; screen: KeyScreen }> {
    return this.game.scene.scenes.flatMap((scene) => {
      const screen = this.screens.get(scene);
      return screen && scene.sys.isActive() ? [{ scene, screen }] : [];
    });
  }

  private ringScreens(screens: ReadonlyArray<{ scene: Phaser.Scene; screen: KeyScreen }>): Array<RingScreen<FocusTarget>> {
    return screens.map(({ scene, screen }) => ({
      owner: scene,
      targets: screen.targets(),
      autofocus: typeof screen.autofocus === 'function' ? screen.autofocus() : screen.autofocus === true,
    }));
  }

  private present(target: FocusTarget): boolean {
    const object = target.object;
    return object.active && object.visible && object.scene?.sys.isActive() === true;
  }

  private focusable(target: FocusTarget): boolean {
    return target.focusable ? target.focusable() : target.object.input?.enabled === true;
  }
}
