import Phaser from 'phaser';
import BBCodeTextPlugin from 'phaser3-rex-plugins/plugins/bbcodetext-plugin.js';
import { CanvasDrawingPlugin } from './render/phaserPatches';
import { RexUiPlugin } from './widgets/RexUiPlugin';
import type { GameProfile } from './GameProfile';

/** The element the canvas is fitted into. */
export const GAME_PARENT_ID = 'app';

/** The framework configuration of one game, built from its profile. */
export function makeGameConfig(profile: GameProfile): Phaser.Types.Core.GameConfig {
  const { w, h } = profile.layout;
  return {
    type: Phaser.AUTO,
    parent: GAME_PARENT_ID,
    width: w,
    height: h,
    scale: { mode: Phaser.Scale.FIT, autoCenter: Phaser.Scale.CENTER_BOTH },
    transparent: true,
    physics: profile.physics
      ? { default: 'arcade', arcade: { gravity: { x: 0, y: 0 }, debug: false } }
      : undefined,
    disableContextMenu: true,
    audio: { noAudio: true },
    plugins: {
      global: [{ key: 'rexBBCodeTextPlugin', plugin: BBCodeTextPlugin, start: true }],
      scene: [
        { key: 'rexUI', plugin: RexUiPlugin, mapping: 'rexUI' },
        { key: 'canvasDrawing', plugin: CanvasDrawingPlugin },
      ],
    },
    // A timer drives the loop so that play moving a fixed amount per step runs at the same
    // speed on every display refresh rate.
    fps: { target: 60, forceSetTimeOut: true },
    version: profile.version,
  };
}
