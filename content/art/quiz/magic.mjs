// The magic of the hall: the turning vortex, its glow, the rising spark, the reveal's burst.
// The vortex is drawn with spiral arms so that its turning shows.
import { fmt, uid, radialGradient, linearGradient } from '../lib/svg.mjs';
import { starPath } from '../lib/shapes.mjs';
import { NIGHT, TEAL, INK, GOLD, WHITE, lighten, darken, twinkle } from './look.mjs';

const VIOLET = '#7f6ad8';

/** One tapered spiral arm from radius r0 to r1, starting at angle a0 (radians). */
function spiralArm(cx, cy, r0, r1, a0, turn, width) {
  const n = 24;
  const outer = [];
  const inner = [];
  for (let i = 0; i <= n; i++) {
    const t = i / n;
    const r = r0 + (r1 - r0) * t;
    const a = a0 + turn * Math.log(r / r0);
    // Widest in the middle of the arm, pointed at both ends.
    const w = width * Math.sin(Math.PI * Math.min(1, t * 1.25)) ** 0.8;
    outer.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
    inner.push([cx + r * Math.cos(a + w), cy + r * Math.sin(a + w)]);
  }
  const pts = [...outer, ...inner.reverse()];
  return `M${pts.map(([x, y]) => `${fmt(x)} ${fmt(y)}`).join('L')}Z`;
}

/** v_body, 400 x 400: a rune ring around six spiral arms and a bright core. */
export function vortex(s = 400) {
  const c = s / 2;
  const parts = [];
  const disc = uid('vd');
  const arm = uid('va');
  const core = uid('vc');
  parts.push(`<defs>${radialGradient(disc, [[0, lighten(VIOLET, 0.2), 0.6], [0.55, NIGHT.light, 0.4], [1, NIGHT.deep, 0.3]])}
${linearGradient(arm, [[0, lighten(TEAL, 0.55)], [0.5, TEAL], [1, VIOLET]], { angle: 45 })}
${radialGradient(core, [[0, WHITE, 1], [0.35, '#fff3c4', 0.95], [0.7, GOLD.bright, 0.5], [1, GOLD.bright, 0]])}</defs>`);
  parts.push(`<circle cx="${c}" cy="${c}" r="166" fill="url(#${disc})"/>`);
  // Rune ring: two gold rings with marks between them.
  parts.push(`<circle cx="${c}" cy="${c}" r="188" fill="none" stroke="${INK}" stroke-width="9"/>`);
  parts.push(`<circle cx="${c}" cy="${c}" r="188" fill="none" stroke="${GOLD.mid}" stroke-width="4.5"/>`);
  parts.push(`<circle cx="${c}" cy="${c}" r="166" fill="none" stroke="${INK}" stroke-width="6"/>`);
  parts.push(`<circle cx="${c}" cy="${c}" r="166" fill="none" stroke="${GOLD.mid}" stroke-width="2.5"/>`);
  let marks = '';
  for (let i = 0; i < 24; i++) {
    const a = (i / 24) * Math.PI * 2;
    const x = c + 177 * Math.cos(a);
    const y = c + 177 * Math.sin(a);
    const deg = (a * 180) / Math.PI + 90;
    marks += i % 3 === 0
      ? `<path d="${starPath(x, y, 7, 3, 4, deg)}" fill="${lighten(GOLD.bright, 0.3)}" stroke="${INK}" stroke-width="1.2"/>`
      : `<path d="M-4 -3H4M0 -3V4" transform="translate(${fmt(x)} ${fmt(y)}) rotate(${fmt(deg)})" stroke="${GOLD.bright}" stroke-width="2" stroke-linecap="round"/>`;
  }
  parts.push(marks);
  // Six arms sweeping the same way, alternately teal and gold-edged.
  for (let i = 0; i < 6; i++) {
    const a0 = (i / 6) * Math.PI * 2;
    const d = spiralArm(c, c, 26, 160, a0, 1.05, 0.62);
    parts.push(`<path d="${d}" fill="url(#${arm})" fill-opacity="0.9" stroke="${i % 2 ? GOLD.mid : darken(TEAL, 0.5)}" stroke-width="2.5" stroke-linejoin="round"/>`);
  }
  // Thin trailing streaks between the arms.
  for (let i = 0; i < 6; i++) {
    const a0 = ((i + 0.5) / 6) * Math.PI * 2;
    const d = spiralArm(c, c, 40, 150, a0, 1.05, 0.12);
    parts.push(`<path d="${d}" fill="${WHITE}" opacity="0.45"/>`);
  }
  parts.push(`<circle cx="${c}" cy="${c}" r="78" fill="url(#${core})"/>`);
  parts.push(`<path d="${starPath(c, c, 30, 10, 4, -90)}" fill="${WHITE}" opacity="0.95"/>`);
  return parts.join('\n');
}

/** v_effect_1, 500 x 500: the soft glow behind the vortex. */
export function hallGlow(s = 500) {
  const id = uid('hg');
  return `<defs>${radialGradient(id, [[0, '#fff3c4', 0.95], [0.3, GOLD.bright, 0.7], [0.6, TEAL, 0.35], [1, TEAL, 0]])}</defs>
<circle cx="${s / 2}" cy="${s / 2}" r="${s / 2}" fill="url(#${id})"/>`;
}

/** v_effect_2, 48 x 48: one rising spark, a bright four-point star in a halo. */
export function spark(s = 48) {
  const id = uid('sp');
  const c = s / 2;
  return `<defs>${radialGradient(id, [[0, '#fff7d6', 0.9], [0.5, GOLD.bright, 0.35], [1, GOLD.bright, 0]])}</defs>
<circle cx="${c}" cy="${c}" r="${c}" fill="url(#${id})"/>
${twinkle(c, c, c * 0.8, { fill: WHITE, outline: GOLD.warm, sw: 1.5 })}`;
}

/** effect_1, 240 x 240: the burst behind a revealed treasure, gold rays round a bright centre. */
export function burst(s = 240) {
  const c = s / 2;
  const glowId = uid('bg');
  const rayId = uid('br');
  let rays = '';
  const n = 16;
  for (let i = 0; i < n; i++) {
    const a = (i / n) * Math.PI * 2;
    const half = (Math.PI / n) * 0.55;
    const r = i % 2 ? c * 0.82 : c * 0.98;
    rays += `M${c} ${c}L${fmt(c + r * Math.cos(a - half))} ${fmt(c + r * Math.sin(a - half))}L${fmt(c + r * Math.cos(a + half))} ${fmt(c + r * Math.sin(a + half))}Z`;
  }
  return `<defs>${radialGradient(glowId, [[0, WHITE, 1], [0.35, '#fff3c4', 0.85], [0.7, GOLD.bright, 0.35], [1, GOLD.bright, 0]])}
${radialGradient(rayId, [[0, WHITE, 0.95], [0.5, GOLD.bright, 0.75], [1, GOLD.warm, 0]], { r: 0.5 })}</defs>
<path d="${rays}" fill="url(#${rayId})"/>
<circle cx="${c}" cy="${c}" r="${fmt(c * 0.62)}" fill="url(#${glowId})"/>
${twinkle(c - 74, c - 60, 10, { fill: WHITE, sw: 0 })}${twinkle(c + 80, c + 50, 8, { fill: WHITE, sw: 0 })}${twinkle(c + 64, c - 78, 6, { fill: WHITE, sw: 0 })}`;
}
