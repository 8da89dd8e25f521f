// Shared helpers for the unit tests: deterministic random sources and a real Phaser registry.
// @ts-expect-error Phaser's source modules ship without typings; the game's registry is this class.
import DataManager from 'phaser/src/data/DataManager.js';
import EventEmitter from 'eventemitter3';
import type Phaser from 'phaser';

/** A seeded uniform source (mulberry32), so statistical checks give the same answer every run. */
export function seeded(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Returns the given values in turn, then fails the test if asked for more. */
export function scripted(...values: number[]): () => number {
  let i = 0;
  return () => {
    if (i >= values.length) throw new Error('scripted random source ran out of values');
    return values[i++] as number;
  };
}

/** The same registry class as `game.registry`, over its own emitter. */
export function makeRegistry(): Phaser.Data.DataManager {
  const events = new EventEmitter();
  return new DataManager({}, events) as Phaser.Data.DataManager;
}
