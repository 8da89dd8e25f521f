import Phaser from 'phaser';
import { wrapMarkup } from '../rules/wrapMarkup';

/**
 * Breaks Chinese text with bracket markup into lines no wider than `maxWidth` in `style`,
 * keeping the bold and colour tags balanced on every line. The callers wrap the result in "[b]"
 * themselves, so they pass the bold weight in `style` to measure what is drawn.
 */
export function wrapText(
  scene: Phaser.Scene,
  text: string,
  maxWidth: number,
  style: Phaser.Types.GameObjects.Text.TextStyle,
): string {
  const probe = scene.make.text({ x: 0, y: 0, text: '', style }, false);
  probe.setVisible(false);
  try {
    return wrapMarkup(text, maxWidth, (visible) => probe.setText(visible).width);
  } finally {
    probe.destroy();
  }
}
