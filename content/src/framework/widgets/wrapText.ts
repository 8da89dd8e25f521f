import Phaser from 'phaser';
import { wrapMarkup } from '../rules/wrapMarkup';

/**
 * Breaks Chinese text with bracket markup into lines no wider than `maxWidth` in `style`,
 * keeping the bold and colour tags balanced on every line. Measures in regular weight; the
 * callers wrap the result in "[b]" themselves.
 */
export function wrapText(
  scene: Phaser.Scene,
  text: string,
  maxWidth: number,
  style: Phaser.Types.GameObjects.Text.TextStyle,
): string {
  const probe = scene.make.text({ x: 0, y: 0, text: '', style: { ...style, fontStyle: '' } }, false);
  probe.setVisible(false);
  try {
    return wrapMarkup(text, maxWidth, (visible) => probe.setText(visible).width);
  } finally {
    probe.destroy();
  }
}
