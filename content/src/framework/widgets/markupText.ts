import Phaser from 'phaser';
import type BBCodeText from 'phaser3-rex-plugins/plugins/bbcodetext.js';
// Brings in the plugin's typing of the scene factory add.rexBBCodeText.
import type {} from 'phaser3-rex-plugins/plugins/bbcodetext-plugin.js';

export type MarkupText = BBCodeText;
export type MarkupTextStyle = BBCodeText.TextStyle;

/** Adds a text with bracket markup through the global markup-text plugin's factory. */
export function addMarkupText(
  scene: Phaser.Scene,
  x: number,
  y: number,
  text: string,
  style: MarkupTextStyle,
): MarkupText {
  return scene.add.rexBBCodeText(x, y, text, style);
}

/** A colour given as a number becomes "#" and six lower-case hex digits. */
export function colorText(color: number | string): string {
  return typeof color === 'number' ? `#${color.toString(16).padStart(6, '0')}` : color;
}
