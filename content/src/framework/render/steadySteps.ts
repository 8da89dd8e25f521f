import type Phaser from 'phaser';

/**
 * Puts the game loop's timer on a fixed beat. Phaser's timer loop waits one whole step from each
 * firing, so every millisecond a timer fires late is lost for good: at 60 steps a second it made
 * 54 to 57. Here each wait aims at the next beat instead, so a late step is followed by a shorter
 * wait. After a stall of more than a step the beat starts again from now rather than racing to
 * catch up, since play moves a fixed amount per step.
 */
export function keepStepsOnBeat(loop: Phaser.Core.TimeStep): void {
  const raf = loop.raf;
  const period = 1000 / loop.targetFps;
  let beat = Number.NEGATIVE_INFINITY;
  const step = (): void => {
    const now = window.performance.now();
    beat = now - beat > period ? now : beat;
    const next = beat + period;
    beat = next;
    if (raf.isRunning) raf.timeOutID = window.setTimeout(step, Math.max(0, next - now));
    raf.callback(now);
  };
  raf.stepTimeout = step;
}
