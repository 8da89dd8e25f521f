import { describe, expect, it } from 'vitest';
import { DropSchedule } from '../../src/framework/rules/DropSchedule';
import { scripted } from './support';

const CATCH = { gapMin: 200, gapMax: 300, firstGap: 250 };
const SQUIRREL = { gapMin: 250, gapMax: 400, firstGap: 300 };

describe('DropSchedule', () => {
  /** Steps until the schedule asks for a spawn. */
  function stepsToSpawn(schedule: DropSchedule, speed: number): number {
    for (let step = 1; step < 10000; step++) {
      if (schedule.advance(speed)) return step;
    }
    throw new Error('no spawn');
  }

  it('at speed 6 spawns first in step 42, then every 34 to 50 steps', () => {
    // Gaps drawn after each spawn: 200, 300, 250.
    const schedule = new DropSchedule(scripted(0, 0.9999999, 0.5), CATCH);

    expect(stepsToSpawn(schedule, 6)).toBe(42);
    expect(schedule.distance).toBe(0);
    expect(schedule.nextGap).toBe(200);
    expect(stepsToSpawn(schedule, 6)).toBe(34);
    expect(schedule.nextGap).toBe(300);
    expect(stepsToSpawn(schedule, 6)).toBe(50);
  });

  it('drops the excess distance at a spawn', () => {
    const schedule = new DropSchedule(scripted(0.5), CATCH);
    expect(stepsToSpawn(schedule, 7)).toBe(36); // 252 >= 250
    expect(schedule.distance).toBe(0);
    schedule.advance(7);
    expect(schedule.distance).toBe(7);
  });

  it('stands still at speed 0', () => {
    const schedule = new DropSchedule(scripted(), CATCH);
    for (let i = 0; i < 100; i++) expect(schedule.advance(0)).toBe(false);
    expect(schedule.distance).toBe(0);
  });

  it('Squirrel spacing: first in step 50 at speed 6, then every 42 to 67 steps; half as often at speed 3', () => {
    // Gaps drawn after each spawn: 250, 400, 400.
    const schedule = new DropSchedule(scripted(0, 0.9999999, 0.9999999, 0.5), SQUIRREL);
    expect(stepsToSpawn(schedule, 6)).toBe(50);
    expect(schedule.nextGap).toBe(250);
    expect(stepsToSpawn(schedule, 6)).toBe(42);
    expect(stepsToSpawn(schedule, 6)).toBe(67);
    expect(stepsToSpawn(schedule, 3)).toBe(134);
  });
});
