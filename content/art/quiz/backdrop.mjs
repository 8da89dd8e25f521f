// The Quiz game's page: a magic hall at night in deep green and teal, gold trim, russet
// curtains, starry arched windows and floating lights.
import { OUTLINE, GOLD, SKY, WHITE, lighten, darken, mix } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient } from '../lib/svg.mjs';
import { glow, shaded, roundRectPath, starPath } from '../lib/shapes.mjs';
import { lantern } from '../lib/motifs.mjs';
import { seeded } from '../lib/random.mjs';
import { W, H, vignette } from '../lib/backdrop.mjs';

const WALL_TOP = '#0b4a44';
const WALL_BOTTOM = '#06302d';
const RUSSET = SKY.night;
const TRIM = GOLD.mid;

/** An arched window with a starry night sky and gold tracery. */
function archWindow(cx, top, w, h, rand) {
  const x0 = cx - w / 2;
  const x1 = cx + w / 2;
  const springY = top + w / 2;
  const d = `M${fmt(x0)} ${fmt(top + h)}V${fmt(springY)}A${fmt(w / 2)} ${fmt(w / 2)} 0 0 1 ${fmt(x1)} ${fmt(springY)}V${fmt(top + h)}Z`;
  const night = uid('nt');
  const clip = uid('wc');
  const parts = [];
  parts.push(`<defs>${verticalGradient(night, top, top + h, [[0, '#0a1f3a'], [0.7, '#123d52'], [1, '#1d5a5c']])}<clipPath id="${clip}"><path d="${d}"/></clipPath></defs>`);
  parts.push(`<path d="${d}" fill="url(#${night})"/>`);
  let stars = '';
  for (let i = 0; i < 26; i++) {
    const x = x0 + rand() * w;
    const y = top + rand() * h * 0.85;
    const r = 1.5 + rand() * 2.5;
    stars += `<circle cx="${fmt(x)}" cy="${fmt(y)}" r="${fmt(r)}" fill="${i % 4 === 0 ? GOLD.bright : WHITE}" opacity="${fmt(0.5 + rand() * 0.5)}"/>`;
  }
  parts.push(`<g clip-path="url(#${clip})">${stars}${glow(cx + w * 0.18, top + w * 0.42, w * 0.5, '#fff6c8', 0.35)}
<circle cx="${fmt(cx + w * 0.18)}" cy="${fmt(top + w * 0.42)}" r="${fmt(w * 0.13)}" fill="#fff6c8"/>
<circle cx="${fmt(cx + w * 0.24)}" cy="${fmt(top + w * 0.38)}" r="${fmt(w * 0.12)}" fill="url(#${night})"/></g>`);
  // Tracery: a mullion and a transom.
  parts.push(`<path d="M${fmt(cx)} ${fmt(top)}V${fmt(top + h)}M${fmt(x0)} ${fmt(springY + h * 0.18)}H${fmt(x1)}" stroke="${darken(TRIM, 0.25)}" stroke-width="9"/>`);
  parts.push(`<path d="${d}" fill="none" stroke="${TRIM}" stroke-width="16"/>`);
  parts.push(`<path d="${d}" fill="none" stroke="${OUTLINE.deep}" stroke-width="4"/>`);
  // Sill.
  parts.push(shaded(roundRectPath(x0 - 24, top + h - 6, w + 48, 26, 8), TRIM, { sw: 4, outline: OUTLINE.deep, angle: 90 }));
  return parts.join('\n');
}

/** A column of teal stone with gold capital and base. */
function column(cx, top, bottom, w) {
  const stone = uid('cs');
  return `<defs>${verticalGradient(stone, top, bottom, [[0, '#17695f'], [1, '#0d4a43']])}</defs>
<rect x="${fmt(cx - w / 2)}" y="${fmt(top)}" width="${fmt(w)}" height="${fmt(bottom - top)}" fill="url(#${stone})" stroke="${OUTLINE.deep}" stroke-width="4"/>
<path d="M${fmt(cx - w * 0.22)} ${fmt(top + 30)}V${fmt(bottom - 30)}M${fmt(cx + w * 0.02)} ${fmt(top + 30)}V${fmt(bottom - 30)}M${fmt(cx + w * 0.26)} ${fmt(top + 30)}V${fmt(bottom - 30)}" stroke="${darken('#17695f', 0.35)}" stroke-width="5" opacity="0.7"/>
<path d="M${fmt(cx - w * 0.34)} ${fmt(top + 30)}V${fmt(bottom - 30)}" stroke="${lighten('#17695f', 0.35)}" stroke-width="5" opacity="0.5"/>
${shaded(roundRectPath(cx - w / 2 - 18, top - 10, w + 36, 40, 8), TRIM, { sw: 4, outline: OUTLINE.deep, angle: 90 })}
${shaded(roundRectPath(cx - w / 2 - 18, bottom - 30, w + 36, 40, 8), TRIM, { sw: 4, outline: OUTLINE.deep, angle: 90 })}`;
}

/** A russet curtain hanging in folds from the top, gathered by a gold tie. */
function curtain(x0, x1, bottom, tieY, flip) {
  const k = flip ? -1 : 1;
  const inner = flip ? x0 : x1;
  const outer = flip ? x1 : x0;
  const cloth = uid('ct');
  const d = `M${fmt(outer)} -10H${fmt(inner)}Q${fmt(inner - k * 40)} ${fmt(tieY * 0.6)} ${fmt(inner - k * (x1 - x0) * 0.55)} ${fmt(tieY)}Q${fmt(inner - k * (x1 - x0) * 0.45)} ${fmt(tieY + (bottom - tieY) * 0.5)} ${fmt(inner - k * 30)} ${fmt(bottom)}H${fmt(outer)}Z`;
  const folds = [0.2, 0.42, 0.64]
    .map((t) => {
      const fx = outer + k * (x1 - x0) * t * 0.9;
      return `M${fmt(fx)} 0Q${fmt(fx + k * 10)} ${fmt(tieY * 0.5)} ${fmt(fx - k * 4)} ${fmt(tieY)}Q${fmt(fx + k * 10)} ${fmt(tieY + 200)} ${fmt(fx)} ${fmt(bottom)}`;
    })
    .join('');
  return `<defs>${verticalGradient(cloth, 0, bottom, [[0, lighten(RUSSET, 0.15)], [1, darken(RUSSET, 0.25)]])}</defs>
<path d="${d}" fill="url(#${cloth})" stroke="${OUTLINE.deep}" stroke-width="5"/>
<path d="${folds}" fill="none" stroke="${darken(RUSSET, 0.45)}" stroke-width="8" opacity="0.6"/>
<path d="${folds}" fill="none" stroke="${lighten(RUSSET, 0.35)}" stroke-width="3" opacity="0.4" transform="translate(${-k * 12} 0)"/>
${shaded(roundRectPath(Math.min(outer, inner - k * (x1 - x0) * 0.55) - 6, tieY - 16, Math.abs(inner - k * (x1 - x0) * 0.55 - outer) + 12, 32, 14), TRIM, { sw: 4, outline: OUTLINE.deep, angle: 90 })}
<path d="M${fmt(inner - k * (x1 - x0) * 0.55)} ${fmt(tieY + 10)}l${fmt(-k * 10)} 70" stroke="${TRIM}" stroke-width="8" stroke-linecap="round"/>
<circle cx="${fmt(inner - k * (x1 - x0) * 0.55 - k * 12)}" cy="${fmt(tieY + 92)}" r="16" fill="${TRIM}" stroke="${OUTLINE.deep}" stroke-width="4"/>`;
}

export function backdrop() {
  const rand = seeded(23);
  const wall = uid('wl');
  const floor = uid('fl');
  const parts = [];
  parts.push(`<defs>${verticalGradient(wall, 0, 1000, [[0, WALL_TOP], [1, WALL_BOTTOM]])}
${verticalGradient(floor, 1000, H, [[0, '#0e5a50'], [1, '#083832']])}</defs>`);
  parts.push(`<rect width="${W}" height="${H}" fill="url(#${wall})"/>`);
  // Gold filigree band under the ceiling and a faint diamond pattern on the wall.
  let diamonds = '';
  for (let y = 140; y < 1000; y += 120) {
    for (let x = (y / 120) % 2 ? 0 : 60; x < W; x += 120) diamonds += `M${x} ${y - 18}l14 18 -14 18 -14 -18Z`;
  }
  parts.push(`<path d="${diamonds}" fill="${TRIM}" opacity="0.08"/>`);
  // Arched windows: a big one in the middle, two at each side.
  parts.push(archWindow(W / 2, 170, 420, 700, rand));
  for (const x of [470, W - 470]) parts.push(archWindow(x, 260, 250, 560, rand));
  for (const x of [W / 2 - 330, W / 2 + 330, 250, W - 250]) parts.push(column(x, 110, 1010, 70));
  parts.push(`<rect x="-10" y="62" width="${W + 20}" height="34" fill="${TRIM}" stroke="${OUTLINE.deep}" stroke-width="4"/>`);
  let scallops = '';
  for (let x = 0; x < W; x += 60) scallops += `M${x} 96a30 22 0 0 0 60 0`;
  parts.push(`<path d="${scallops}" fill="${darken(TRIM, 0.2)}" stroke="${OUTLINE.deep}" stroke-width="3"/>`);
  parts.push(`<rect x="-10" y="-10" width="${W + 20}" height="72" fill="${darken(WALL_TOP, 0.35)}"/>`);
  // The floor with a glowing summoning circle far back in the middle.
  parts.push(`<path d="M-10 1000H${W + 10}V${H + 10}H-10Z" fill="url(#${floor})" stroke="${OUTLINE.deep}" stroke-width="5"/>`);
  parts.push(shaded(roundRectPath(-10, 988, W + 20, 26, 6), TRIM, { sw: 4, outline: OUTLINE.deep, angle: 90 }));
  let tiles = '';
  for (let i = -12; i <= 12; i++) tiles += `M${fmt(W / 2 + i * 40)} 1014L${fmt(W / 2 + i * 210)} ${H}`;
  for (const y of [1060, 1130, 1220]) tiles += `M0 ${y}H${W}`;
  parts.push(`<path d="${tiles}" stroke="${lighten('#0e5a50', 0.2)}" stroke-width="3" opacity="0.35"/>`);
  parts.push(`<ellipse cx="${W / 2}" cy="1150" rx="420" ry="90" fill="none" stroke="${TRIM}" stroke-width="5" opacity="0.45"/>
<ellipse cx="${W / 2}" cy="1150" rx="330" ry="68" fill="none" stroke="${TRIM}" stroke-width="3" opacity="0.4" stroke-dasharray="18 12"/>`);
  parts.push(glow(W / 2, 1150, 420, GOLD.bright, 0.18));
  // Curtains and hanging lanterns at the sides.
  parts.push(curtain(-10, 300, 1040, 560, false));
  parts.push(curtain(W - 300, W + 10, 1040, 560, true));
  for (const [x, len] of [[660, 300], [W - 660, 340]]) {
    parts.push(`<path d="M${x} 96V${len + 10}" stroke="${TRIM}" stroke-width="4"/>`);
    parts.push(glow(x, len + 110, 170, GOLD.warm, 0.5));
    parts.push(lantern(x, len, 150, { sw: 5, outline: OUTLINE.deep }));
  }
  // Floating motes of gold light and little stars.
  for (let i = 0; i < 26; i++) {
    const x = rand() * W;
    const y = 150 + rand() * 1050;
    if (Math.abs(x - W / 2) < 330) continue;
    const r = 6 + rand() * 10;
    parts.push(glow(x, y, r * 3.5, GOLD.bright, 0.45));
    parts.push(`<path d="${starPath(x, y, r, r * 0.42, 4, -90)}" fill="${lighten(GOLD.bright, 0.5)}"/>`);
  }
  parts.push(vignette('#021816', 0.55));
  return parts.join('\n');
}
