// Shared helpers for the unit tests: deterministic random sources and a real Phaser registry.
import DataManager from 'phaser/src/data/DataManager.js';
import EventEmitter from 'phaser/src/events/EventEmitter.js';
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
    return values[i++];
  };
}

/** The same registry class as `game.registry`, over its own emitter. */
export function makeRegistry(): Phaser.Data.DataManager {
  const events = new EventEmitter();
  return new DataManager({}, events);
}

interface ClockEntry {
  at: number;
  seq: number;
  run: () => void;
  live: boolean;
  /** The period of a repeating call. */
  every?: number;
}

/**
 * A clock driven by hand: calls due at the same time run in the order they were made. A call
 * runs at the very time it is due unless `frameMs` is set: then, like a game's clock, time moves
 * in whole frames and a call runs at the first frame end at or after its time.
 */
export class ManualClock {
  now = 0;
  private queue: ClockEntry[] = [];
  private seq = 0;

  constructor(private readonly frameMs = 0) {}

  delay(ms: number, run: () => void): { cancel(): void } {
    return this.schedule({ at: this.now + ms, seq: this.seq++, run, live: true });
  }

  /** Calls every `ms` from now on, each due a whole number of periods after now. */
  repeat(ms: number, run: () => void): { cancel(): void } {
    return this.schedule({ at: this.now + ms, seq: this.seq++, run, live: true, every: ms });
  }

  private schedule(entry: ClockEntry): { cancel(): void } {
    this.queue.push(entry);
    return { cancel: () => void (entry.live = false) };
  }

  /** Resolves after `ms` on this clock. */
  wait(ms: number): Promise<void> {
    return new Promise((resolve) => this.delay(ms, resolve));
  }

  advance(ms: number): void {
    const end = this.now + ms;
    if (this.frameMs > 0) {
      // Each frame runs what fell due during it, at the frame's end.
      for (let frame = this.now + this.frameMs; frame <= end + 1e-9; frame += this.frameMs) {
        for (let due = this.nextDue(frame); due; due = this.nextDue(frame)) this.runDue(due, frame);
      }
    } else {
      for (let due = this.nextDue(end); due; due = this.nextDue(end)) this.runDue(due);
    }
    this.now = end;
  }

  /**
   * Like advance, but lets promise continuations run after every call, so that code awaiting
   * this clock schedules its next wait as it would inside a running game.
   */
  async settle(ms: number): Promise<void> {
    const end = this.now + ms;
    await flushPromises();
    for (let due = this.nextDue(end); due; due = this.nextDue(end)) {
      this.runDue(due);
      await flushPromises();
    }
    this.now = end;
  }

  get pending(): number {
    return this.queue.filter((e) => e.live).length;
  }

  private nextDue(end: number) {
    return this.queue.filter((e) => e.live && e.at <= end).sort((a, b) => a.at - b.at || a.seq - b.seq)[0];
  }

  /** Runs a due call at `runAt` (its own time by default); a repeating one is due again a period after its time. */
  private runDue(due: ClockEntry, runAt = due.at): void {
    this.now = runAt;
    if (due.every === undefined) due.live = false;
    else due.at += due.every;
    due.run();
    this.queue = this.queue.filter((e) => e.live);
  }
}

/** Lets every pending promise continuation run. */
export function flushPromises(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}
