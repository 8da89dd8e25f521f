import Phaser from 'phaser';

/** Per step: the 580 px between the phone's limits take 58 steps, about a second. */
export const SLIDE_PER_STEP = 10;

const LEFT = [Phaser.Input.Keyboard.KeyCodes.LEFT, Phaser.Input.Keyboard.KeyCodes.A];
const RIGHT = [Phaser.Input.Keyboard.KeyCodes.RIGHT, Phaser.Input.Keyboard.KeyCodes.D];

/**
 * The phone's keys: Left or A slides it left, Right or D right, the latest key still held
 * deciding. The scene's keyboard lets go of every key when the scene pauses or the window
 * loses focus, as a drag ends then.
 */
export class KeySlide {
  private readonly left: Phaser.Input.Keyboard.Key[];
  private readonly right: Phaser.Input.Keyboard.Key[];

  constructor(scene: Phaser.Scene) {
    const keyboard = scene.input.keyboard;
    this.left = keyboard ? LEFT.map((code) => keyboard.addKey(code)) : [];
    this.right = keyboard ? RIGHT.map((code) => keyboard.addKey(code)) : [];
  }

  /** This step's sideways move in pixels. */
  step(): number {
    const left = latestDown(this.left);
    const right = latestDown(this.right);
    if (left === undefined && right === undefined) return 0;
    if (right === undefined || (left !== undefined && left > right)) return -SLIDE_PER_STEP;
    return SLIDE_PER_STEP;
  }
}

/** When the latest of `keys` still held went down; undefined when none is held. */
function latestDown(keys: readonly Phaser.Input.Keyboard.Key[]): number | undefined {
  let latest: number | undefined;
  for (const key of keys) {
    if (key.isDown && (latest === undefined || key.timeDown > latest)) latest = key.timeDown;
  }
  return latest;
}
