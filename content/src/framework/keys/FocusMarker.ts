import Phaser from 'phaser';
import type { FocusObject } from './FocusTarget';

/** The art's warm dark outline around a gold band, with the boards' rounded corners. */
const OUTLINE = { color: 0x4a2a27, width: 10 };
const BAND = { color: 0xfed72b, width: 5 };
const RADIUS = 18;
const PADDING = 9;
/** The band breathes a little, so the eye finds it: out and in once a second. */
const PULSE = { px: 3, periodMs: 1000 };
/** Over everything a scene draws, the held fragment (999) and the version text (1000) included. */
const DEPTH = 10000;

/** The focus marker, drawn in the focused object's scene and following it every step. */
export class FocusMarker {
  private graphics?: Phaser.GameObjects.Graphics;

  /** Draws the marker around `object`, or hides it. */
  draw(object: FocusObject | undefined): void {
    if (!object?.scene) {
      this.graphics?.setVisible(false);
      return;
    }
    const scene = object.scene;
    let graphics = this.graphics;
    if (!graphics || graphics.scene !== scene || !graphics.active) {
      graphics?.destroy();
      graphics = scene.add.graphics().setDepth(DEPTH);
      this.graphics = graphics;
    }
    const bounds = object.getBounds();
    const swell = PULSE.px * (0.5 + 0.5 * Math.sin((scene.time.now / PULSE.periodMs) * Math.PI * 2));
    const pad = PADDING + swell;
    const x = bounds.x - pad;
    const y = bounds.y - pad;
    const w = bounds.width + 2 * pad;
    const h = bounds.height + 2 * pad;
    const radius = Math.min(RADIUS, w / 2, h / 2);
    graphics.clear().setVisible(true);
    graphics.lineStyle(OUTLINE.width, OUTLINE.color, 1).strokeRoundedRect(x, y, w, h, radius);
    graphics.lineStyle(BAND.width, BAND.color, 1).strokeRoundedRect(x, y, w, h, radius);
  }

  /** Whether the marker shows now. */
  get shown(): boolean {
    return this.graphics?.active === true && this.graphics.visible;
  }

  destroy(): void {
    this.graphics?.destroy();
    this.graphics = undefined;
  }
}
