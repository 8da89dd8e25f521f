// The rules pictures and the title art of the Quiz game, built from its treasures and magic.
import { fmt, uid, radialGradient, verticalGradient } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, glow, roundRectPath, ellipsePath } from '../lib/shapes.mjs';
import { coin } from '../lib/motifs.mjs';
import { scroll, crystalBall } from '../lib/props.mjs';
import { TREASURES, PRIZE_SIZE } from './treasures.mjs';
import { vortex } from './magic.mjs';
import { NIGHT, TEAL, INK, GOLD, WHITE, lighten, darken, twinkle, words } from './look.mjs';

/** Places a drawing made in a w x h box centred at (cx, cy), scaled by s, turned by angle. */
function place(markup, w, h, cx, cy, s = 1, angle = 0) {
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)}) scale(${fmt(s)}) translate(${fmt(-w / 2)} ${fmt(-h / 2)})">${markup}</g>`;
}

const treasure = (name, cx, cy, s, angle = 0) => place(TREASURES[name](), PRIZE_SIZE, PRIZE_SIZE, cx, cy, s, angle);

/** A chunky gold arrow pointing right, tip at (x, y). */
function arrow(x, y, len) {
  const d = `M${fmt(x)} ${fmt(y)}L${fmt(x - len * 0.5)} ${fmt(y - len * 0.38)}V${fmt(y - len * 0.16)}H${fmt(x - len)}V${fmt(y + len * 0.16)}H${fmt(x - len * 0.5)}V${fmt(y + len * 0.38)}Z`;
  return shaded(d, GOLD.mid, { outline: INK, sw: 4, angle: 90, light: 0.45, dark: 0.2 });
}

/** A small round check badge. */
function checkBadge(cx, cy, r) {
  return `${shadedRound(ellipsePath(cx, cy, r, r), '#25b56d', { outline: INK, sw: 3 })}
<path d="M${fmt(cx - r * 0.45)} ${fmt(cy)}L${fmt(cx - r * 0.1)} ${fmt(cy + r * 0.38)}L${fmt(cx + r * 0.5)} ${fmt(cy - r * 0.35)}" fill="none" stroke="${WHITE}" stroke-width="${fmt(r * 0.28)}" stroke-linecap="round" stroke-linejoin="round"/>`;
}

/** intro_2, 440 x 110 (first rule box): a trial scroll answered right turns into 100 coins. */
export function introTrial(w = 440, h = 110) {
  const cy = h / 2;
  return `${scroll(70, cy, 70, 72, { sw: 4, outline: INK, angle: -8, lines: 4 })}
${checkBadge(100, cy + 28, 17)}
${arrow(196, cy, 62)}
${coin(262, cy + 12, 26, { sw: 4, outline: INK })}
${coin(246, cy - 8, 26, { sw: 4, outline: INK })}
${coin(282, cy - 16, 26, { sw: 4, outline: INK })}
${words(368, cy + 16, '+100', 44, { spacing: 1, fill: GOLD.bright })}
${twinkle(316, 20, 8)}${twinkle(226, 96, 6)}`;
}

/** intro_1, 440 x 110 (second rule box): 100 coins summon a treasure from the vortex. */
export function introSummon(w = 440, h = 110) {
  const cy = h / 2;
  return `${coin(48, cy, 30, { sw: 4, outline: INK })}
${words(48, cy + 44, '100', 24)}
${arrow(136, cy, 50)}
${glow(214, cy, 64, GOLD.bright, 0.45)}
${place(vortex(), 400, 400, 214, cy, 0.26)}
${arrow(304, cy, 50)}
${treasure('prize_2', 344, cy - 14, 0.5, -8)}
${treasure('prize_5', 400, cy - 10, 0.5, 8)}
${treasure('prize_3', 372, cy + 24, 0.46)}`;
}

/** hero_img, 420 x 300: the hall's crystal ball over the vortex, six treasures around it. */
export function heroImage(w = 420, h = 300) {
  const cx = w / 2;
  const halo = uid('hh');
  const ring = [
    ['prize_1', -150, 10, -10],
    ['prize_2', -120, -72, 0],
    ['prize_3', -40, -110, -12],
    ['prize_4', 40, -110, 8],
    ['prize_5', 120, -72, 0],
    ['prize_6', 150, 10, 10],
  ];
  return `<defs>${radialGradient(halo, [[0, GOLD.bright, 0.6], [0.6, TEAL, 0.25], [1, TEAL, 0]])}</defs>
<ellipse cx="${cx}" cy="170" rx="${w / 2}" ry="130" fill="url(#${halo})"/>
${place(vortex(), 400, 400, cx, 178, 0.5)}
${crystalBall(cx, 170, 48, { sw: 5, outline: INK, colour: '#7f6ad8' })}
${ring.map(([name, dx, dy, a]) => treasure(name, cx + dx, 160 + dy, 0.5, a)).join('\n')}
${twinkle(40, 250, 9)}${twinkle(w - 40, 250, 9)}${twinkle(cx, 26, 8)}`;
}

/** hero_title, 560 x 150: the game's name in gold letters with stars. */
export function heroTitle(w = 560, h = 150) {
  const fill = uid('ht');
  return `<defs>${verticalGradient(fill, 40, 120, [[0, '#fff3c4'], [0.5, GOLD.bright], [1, GOLD.warm]])}</defs>
${shaded(roundRectPath(40, 96, w - 80, 40, 20), NIGHT.mid, { outline: INK, sw: 4, angle: 90 })}
<path d="M64 104H${w - 64}" stroke="${GOLD.mid}" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>
${words(w / 2, 98, '魔法問答堂', 84, { spacing: 6, fill: `url(#${fill})`, shadow: 5 })}
${twinkle(34, 40, 16)}${twinkle(w - 34, 52, 12)}${twinkle(w - 70, 18, 8)}`;
}

/** txt_q, 120 x 120: the question mark of the trials, a gold "Q" on a night medallion. */
export function questionBadge(s = 120) {
  const face = uid('qf');
  const c = s / 2;
  return `<defs>${radialGradient(face, [[0, NIGHT.light], [1, NIGHT.deep]], { cx: 0.4, cy: 0.35 })}</defs>
${shadedRound(ellipsePath(c, c, c - 6, c - 6), GOLD.mid, { outline: INK, sw: 5, light: 0.5, dark: 0.3 })}
<circle cx="${c}" cy="${c}" r="${c - 16}" fill="url(#${face})" stroke="${darken(GOLD.mid, 0.3)}" stroke-width="3"/>
${words(c, c + 25, 'Q', 72, { fill: GOLD.bright })}
${gloss(`M${c - 36} ${c - 14}A40 40 0 0 1 ${c - 14} ${c - 36}`, { width: 4, opacity: 0.5 })}
${twinkle(s - 22, 22, 9)}`;
}
