// The crystal balls (310 x 352): a glass sphere on a gold-and-crystal stand. Resting, the glass
// holds a faint mist; lit, it glows from within with rays and sparkles.
import { OUTLINE, GOLD, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, radialGradient, verticalGradient } from '../lib/svg.mjs';
import { shaded, gloss, glow, roundRectPath, starPath } from '../lib/shapes.mjs';
import { sparkle } from '../lib/props.mjs';
import { crystal } from '../lib/motifs.mjs';
import { TRIM } from './common.mjs';

export const BALL_W = 310;
export const BALL_H = 352;
const CX = BALL_W / 2;
const CY = 146;
const R = 124;

function stand(colour) {
  const parts = [];
  // Base plate, neck and the cup that holds the sphere.
  parts.push(shaded(roundRectPath(52, 306, 206, 38, 16), GOLD.mid, { sw: 5, angle: 90, light: 0.35, dark: 0.3 }));
  parts.push(`<path d="M64 318H246" stroke="${WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>`);
  parts.push(shaded(`M98 306L116 262H194L212 306Z`, darken(GOLD.mid, 0.15), { sw: 5, angle: 0 }));
  parts.push(crystal(86, 316, 22, 46, { base: lighten(colour, 0.2), sw: 3.5, angle: -22 }));
  parts.push(crystal(224, 316, 22, 46, { base: lighten(colour, 0.2), sw: 3.5, angle: 22 }));
  parts.push(shaded(`M70 236Q${CX} 300 240 236L226 270Q${CX} 292 84 270Z`, GOLD.warm, { sw: 5, angle: 90, light: 0.4, dark: 0.25 }));
  parts.push(`<circle cx="${CX}" cy="284" r="9" fill="${colour}" stroke="${OUTLINE.warm}" stroke-width="3"/>`);
  return parts.join('\n');
}

function rays(colour) {
  const fade = uid('rf');
  const mask = uid('rm');
  const d = [];
  for (let i = 0; i < 16; i++) {
    const a = (i * Math.PI) / 8 + 0.1;
    const spread = i % 2 ? 0.09 : 0.16;
    const L = 190;
    d.push(`M${CX} ${CY}L${fmt(CX + Math.cos(a - spread) * L)} ${fmt(CY + Math.sin(a - spread) * L)}L${fmt(CX + Math.cos(a + spread) * L)} ${fmt(CY + Math.sin(a + spread) * L)}Z`);
  }
  return `<defs><radialGradient id="${fade}" cx="${CX}" cy="${CY}" r="175" gradientUnits="userSpaceOnUse"><stop offset="0.55" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
<mask id="${mask}"><rect width="${BALL_W}" height="${BALL_H}" fill="url(#${fade})"/></mask></defs>
<g mask="url(#${mask})"><path d="${d.join('')}" fill="${lighten(colour, 0.7)}" opacity="0.85"/></g>`;
}

/** One ball frame in its colour, resting or lit. */
export function ball(colour, { lit = false } = {}) {
  const parts = [];
  if (lit) {
    parts.push(glow(CX, CY, 155, lighten(colour, 0.5), 0.95));
    parts.push(rays(colour));
  } else {
    parts.push(glow(CX, CY, 150, lighten(colour, 0.4), 0.35));
  }
  parts.push(stand(colour));
  const glass = uid('bg');
  const core = uid('bc');
  const inside = lit
    ? [[0, WHITE, 1], [0.35, lighten(colour, 0.72), 0.97], [0.78, lighten(colour, 0.3), 0.97], [1, colour, 1]]
    : [[0, lighten(colour, 0.55), 0.88], [0.45, colour, 0.85], [0.85, darken(colour, 0.12), 0.92], [1, darken(colour, 0.4), 1]];
  parts.push(`<defs>${radialGradient(glass, inside, { cx: 0.42, cy: 0.4, r: 0.62, fx: 0.34, fy: 0.3 })}
${radialGradient(core, [[0, WHITE, lit ? 1 : 0.6], [0.5, lighten(colour, 0.6), lit ? 0.7 : 0.25], [1, colour, 0]])}</defs>`);
  parts.push(`<circle cx="${CX}" cy="${CY}" r="${R}" fill="url(#${glass})"/>`);
  // The mist swirling inside, and the core of light it gathers around.
  const mist = lit ? WHITE : lighten(colour, 0.6);
  parts.push(`<g fill="none" stroke="${mist}" stroke-linecap="round" opacity="${lit ? 0.75 : 0.55}">
<path d="M${CX - 80} ${CY + 40}C${CX - 40} ${CY - 40} ${CX + 60} ${CY + 60} ${CX + 86} ${CY - 10}" stroke-width="12"/>
<path d="M${CX - 60} ${CY + 80}C${CX - 10} ${CY + 40} ${CX + 40} ${CY + 100} ${CX + 70} ${CY + 60}" stroke-width="8"/>
</g>`);
  parts.push(`<circle cx="${CX + 6}" cy="${CY + 8}" r="${lit ? 70 : 56}" fill="url(#${core})"/>`);
  if (lit) {
    parts.push(`<path d="${starPath(CX + 6, CY + 8, 34, 12, 4, -90)}" fill="${WHITE}" opacity="0.95"/>`);
    parts.push(sparkle(CX - 52, CY + 60, 12));
    parts.push(sparkle(CX + 60, CY - 50, 10));
  }
  parts.push(`<circle cx="${CX}" cy="${CY}" r="${R}" fill="none" stroke="${OUTLINE.warm}" stroke-width="6"/>`);
  parts.push(`<circle cx="${CX}" cy="${CY}" r="${R - 9}" fill="none" stroke="${WHITE}" stroke-width="2.5" opacity="0.35"/>`);
  parts.push(gloss(`M${CX - 92} ${CY - 20}A${R - 24} ${R - 24} 0 0 1 ${CX - 30} ${CY - 90}`, { width: 10, opacity: 0.8 }));
  parts.push(`<ellipse cx="${CX - 36}" cy="${CY - 78}" rx="14" ry="8" transform="rotate(-35 ${CX - 36} ${CY - 78})" fill="${WHITE}" opacity="0.85"/>`);
  // Gold band where the sphere sits in its cup.
  const band = uid('bb');
  parts.push(`<defs>${verticalGradient(band, 240, 262, [[0, GOLD.bright], [1, GOLD.mid]])}</defs>`);
  parts.push(`<path d="M84 244Q${CX} 286 226 244" fill="none" stroke="${TRIM}" stroke-width="12" stroke-linecap="round"/>`);
  parts.push(`<path d="M84 244Q${CX} 286 226 244" fill="none" stroke="url(#${band})" stroke-width="6" stroke-linecap="round"/>`);
  if (lit) {
    parts.push(sparkle(36, 60, 14, GOLD.bright));
    parts.push(sparkle(280, 96, 12, WHITE));
    parts.push(sparkle(268, 24, 9, GOLD.bright));
    parts.push(sparkle(30, 200, 9, WHITE));
  }
  return parts.join('\n');
}
