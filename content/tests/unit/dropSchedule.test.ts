import { describe, expect, it } from 'vitest';
import { DropSchedule } from '../../src/games/catch/DropSchedule';
import { scripted } from './support';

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
    const schedule = new DropSchedule(scripted(0, 0.9999999, 0.5));

    expect(stepsToSpawn(schedule, 6)).toBe(42);
    expect(schedule.distance).toBe(0);
    expect(schedule.nextGap).toBe(200);
    expect(stepsToSpawn(schedule, 6)).toBe(34);
    expect(schedule.nextGap).toBe(300);
    expect(stepsToSpawn(schedule, 6)).toBe(50);
  });

  it('drops the excess distance at a spawn', () => {
    const schedule = new DropSchedule(scripted(0.5));
    expect(stepsToSpawn(schedule, 7)).toBe(36); // 252 >= 250
    expect(schedule.distance).toBe(0);
    schedule.advance(7);
    expect(schedule.distance).toBe(7);
  });

  it('stands still at speed 0', () => {
    const schedule = new DropSchedule(scripted());
    for (let i = 0; i < 100; i++) expect(schedule.advance(0)).toBe(false);
    expect(schedule.distance).toBe(0);
  });

  it('takes other gap ranges', () => {
    const schedule = new DropSchedule(scripted(0.9999999), { gapMin: 250, gapMax: 400, firstGap: 12 });
    expect(stepsToSpawn(schedule, 6)).toBe(2);
    expect(schedule.nextGap).toBe(400);
  });
});
