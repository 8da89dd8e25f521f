import { fmt } from './svg.mjs';

/** A rolling ridge across a picture `width` wide: a path from the left edge to the right, closed below `bottom`. */
export function ridge(width, baseY, bottom, bumps, amp, rand) {
  let d = `M0 ${fmt(bottom)}V${fmt(baseY)}`;
  const step = width / bumps;
  for (let i = 0; i < bumps; i++) {
    const x1 = (i + 1) * step;
    const peak = baseY - amp * (0.5 + rand() * 0.8);
    d += `Q${fmt(x1 - step / 2)} ${fmt(peak)} ${fmt(x1)} ${fmt(baseY + (rand() - 0.5) * amp * 0.4)}`;
  }
  return `${d}V${fmt(bottom)}Z`;
}
