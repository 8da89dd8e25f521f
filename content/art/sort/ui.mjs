// Tags, Hud boards, the home button and the nine-slices of the Sort game: gem-cut plaques with
// gold trims, in the cave's crystal colours.
import { OUTLINE, GOLD, PARCHMENT, WOOD, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, linearGradient, outlinedText } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath, starPath } from '../lib/shapes.mjs';
import { sparkle } from '../lib/props.mjs';
import { crystal } from '../lib/motifs.mjs';
import { hudBoard } from '../lib/hudboards.mjs';
import { verdictTag } from '../lib/tags.mjs';
import { plaqueButton } from '../lib/button.mjs';
import { GEM, BALL_BLUE, BALL_PURPLE, RIGHT_GREEN, WRONG_RED, TRIM, gemPlaque } from './common.mjs';

const AMETHYST = '#7d55b8';

/** A gem-cut plaque with a gold rim, a faceted face and a lit top edge. */
function plaqueGem(w, h, face, { rim = 7, point } = {}) {
  const pt = point ?? h * 0.34;
  const outer = gemPlaque(4, 4, w - 8, h - 8, pt);
  const inner = gemPlaque(4 + rim, 4 + rim, w - 8 - 2 * rim, h - 8 - 2 * rim, pt - rim * 0.4);
  const rimId = uid('pr');
  const faceId = uid('pf');
  return `<defs>${verticalGradient(rimId, 4, h - 4, [[0, GOLD.bright], [0.5, GOLD.mid], [1, darken(GOLD.mid, 0.25)]])}
${verticalGradient(faceId, 4 + rim, h - 4 - rim, [[0, lighten(face, 0.3)], [0.5, face], [0.52, darken(face, 0.08)], [1, darken(face, 0.25)]])}</defs>
<path d="${outer}" fill="url(#${rimId})" stroke="${OUTLINE.warm}" stroke-width="5" stroke-linejoin="round"/>
<path d="${inner}" fill="url(#${faceId})" stroke="${TRIM}" stroke-width="2.5" stroke-linejoin="round"/>
<path d="M${fmt(4 + rim + pt)} ${fmt(4 + rim + 5)}H${fmt(w - 4 - rim - pt)}" stroke="${WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>`;
}

/** tag_n / tag_l, 292 x 80: the ball's label. */
export function ballLabel(text, colour, w = 292, h = 80) {
  return `${plaqueGem(w, h, darken(colour, 0.1))}
${outlinedText(w / 2, h / 2 + 15, text, { size: 42, strokeWidth: 9, stroke: OUTLINE.deep, spacing: 4 })}`;
}

/** tag_right / tag_wrong, 216 x 72: 正確 with a circle, 錯誤 with a cross, on a gem plaque. */
export function feedbackTag(right, w = 216, h = 72) {
  return verdictTag(right, plaqueGem(w, h, right ? RIGHT_GREEN : WRONG_RED, { rim: 6 }), h);
}

/** tag_intro / tag_quiz, 408 x 134: a heading on a crystal plaque with shards at its ends. */
export function headingTag(text, w = 408, h = 134) {
  const body = plaqueGem(w - 60, h - 30, AMETHYST, { rim: 9 });
  return `${crystal(44, 112, 34, 74, { base: GEM.lavender, sw: 4, angle: -28 })}
${crystal(w - 44, 112, 34, 74, { base: GEM.teal, sw: 4, angle: 28 })}
<g transform="translate(30 15)">${body}</g>
${outlinedText(w / 2, h / 2 + 19, text, { size: 54, strokeWidth: 11, stroke: OUTLINE.deep, spacing: 6, shadow: 3 })}
${sparkle(84, 38, 10, GOLD.bright)}${sparkle(w - 80, h - 34, 11, WHITE)}`;
}

/** The Hud boards' plaque colours: an amethyst frame around a pale gold face. */
const HUD_LOOK = { wood: AMETHYST, face: lighten(GOLD.mid, 0.55) };

/** An alarm clock centred on (cx, cy), its face of radius r. */
export function alarmClock(cx, cy, r, { sw = 4 } = {}) {
  const ticks = Array.from({ length: 12 }, (_, i) => {
    const a = (i * Math.PI) / 6;
    const r0 = i % 3 === 0 ? r * 0.52 : r * 0.62;
    return `M${fmt(cx + Math.sin(a) * r0)} ${fmt(cy - Math.cos(a) * r0)}L${fmt(cx + Math.sin(a) * r * 0.7)} ${fmt(cy - Math.cos(a) * r * 0.7)}`;
  }).join('');
  const k = r / 30;
  const bell = (dir) =>
    shadedRound(`M${fmt(cx + dir * 14 * k)} ${fmt(cy - r + 2 * k)}A${fmt(16 * k)} ${fmt(16 * k)} 0 0 1 ${fmt(cx + dir * 34 * k)} ${fmt(cy - r + 20 * k)}Z`, GOLD.mid, { sw: sw * 0.75, light: 0.5, dark: 0.2 });
  return `<path d="M${fmt(cx - 20 * k)} ${fmt(cy + r - 4 * k)}L${fmt(cx - 27 * k)} ${fmt(cy + r + 6 * k)}M${fmt(cx + 20 * k)} ${fmt(cy + r - 4 * k)}L${fmt(cx + 27 * k)} ${fmt(cy + r + 6 * k)}" stroke="${OUTLINE.warm}" stroke-width="${fmt(sw * 1.25)}" stroke-linecap="round"/>
${bell(-1)}${bell(1)}
<path d="M${fmt(cx - 6 * k)} ${fmt(cy - r - 5 * k)}H${fmt(cx + 6 * k)}" stroke="${OUTLINE.warm}" stroke-width="${fmt(sw * 1.25)}" stroke-linecap="round"/>
${shadedRound(ellipsePath(cx, cy, r, r), WRONG_RED, { sw, light: 0.4, dark: 0.3 })}
<circle cx="${cx}" cy="${cy}" r="${fmt(r * 0.76)}" fill="${lighten(PARCHMENT.pale, 0.5)}" stroke="${OUTLINE.warm}" stroke-width="${fmt(sw * 0.6)}"/>
<path d="${ticks}" stroke="${WOOD.dark}" stroke-width="${fmt(2.2 * k)}" stroke-linecap="round"/>
<path d="M${cx} ${cy}V${fmt(cy - r * 0.5)}M${cx} ${cy}L${fmt(cx + r * 0.36)} ${fmt(cy + r * 0.14)}" stroke="${OUTLINE.warm}" stroke-width="${fmt(3.5 * k)}" stroke-linecap="round"/>
<circle cx="${cx}" cy="${cy}" r="${fmt(3.5 * k)}" fill="${GOLD.mid}" stroke="${OUTLINE.warm}" stroke-width="1.5"/>
${gloss(`M${fmt(cx - r * 0.72)} ${fmt(cy - r * 0.22)}A${fmt(r * 0.8)} ${fmt(r * 0.8)} 0 0 1 ${fmt(cx - r * 0.25)} ${fmt(cy - r * 0.72)}`, { width: 2.5 * k, opacity: 0.75 })}`;
}

/** board_timer, 205 x 84: an alarm clock and the seconds. */
export function timerBoard(w = 205, h = 84) {
  return hudBoard(w, h, 66, alarmClock(40, 46, 30), HUD_LOOK);
}

/** board_stone, 208 x 90: a cluster of crystals and the points. */
export function stoneBoard(w = 208, h = 90) {
  const icon = `${shadedRound(ellipsePath(40, 47, 36, 36), AMETHYST, { sw: 4, light: 0.35, dark: 0.35 })}
${crystal(26, 70, 18, 36, { base: GEM.teal, sw: 3, angle: -24 })}
${crystal(54, 70, 18, 36, { base: GEM.rose, sw: 3, angle: 24 })}
${crystal(40, 74, 26, 56, { base: GEM.lavender, sw: 3.5 })}
${sparkle(66, 20, 8, GOLD.bright)}`;
  return hudBoard(w, h, 70, icon, HUD_LOOK);
}

/** icon_home, 74 x 74: a round gold badge with a little house. */
export function homeIcon(s = 74) {
  const c = s / 2;
  const house = `M${c} ${c - 17}L${c + 17} ${c - 1}H${c + 12}V${c + 16}H${c + 4}V${c + 6}H${c - 4}V${c + 16}H${c - 12}V${c - 1}H${c - 17}Z`;
  return `${shadedRound(ellipsePath(c, c, c - 4, c - 4), AMETHYST, { sw: 4, light: 0.4, dark: 0.3 })}
<circle cx="${c}" cy="${c}" r="${c - 11}" fill="${GOLD.mid}" stroke="${TRIM}" stroke-width="2.5"/>
<circle cx="${c}" cy="${c}" r="${c - 16}" fill="${lighten(GOLD.bright, 0.4)}"/>
<path d="${house}" fill="${WHITE}" stroke="${OUTLINE.warm}" stroke-width="3.5" stroke-linejoin="round"/>
${gloss(`M${c - 22} ${c - 10}A${c - 12} ${c - 12} 0 0 1 ${c - 8} ${c - 24}`, { width: 3, opacity: 0.7 })}`;
}

/** ns_1..ns_3, 65 x 65: answer rows; every detail stays inside the 30 px corners or runs along the edges. */
export function optionSlice(kind, s = 65) {
  const looks = {
    plain: { top: '#6b48a8', bottom: '#4a2f7e', edge: GEM.lavender },
    right: { top: '#2fb36c', bottom: '#1b8048', edge: '#9fe2b8' },
    wrong: { top: '#e0604a', bottom: '#ad3a2b', edge: '#f5a898' },
  };
  const look = looks[kind];
  const fill = uid('of');
  return `<defs>${verticalGradient(fill, 2, s - 2, [[0, look.top], [1, look.bottom]])}</defs>
<path d="${roundRectPath(2, 2, s - 4, s - 4, 18)}" fill="url(#${fill})" stroke="${TRIM}" stroke-width="3"/>
<path d="${roundRectPath(7, 7, s - 14, s - 14, 13)}" fill="none" stroke="${look.edge}" stroke-width="2" opacity="0.75"/>`;
}

/** ns_4, 168 x 169: the result's score box, cream with an amethyst rim and gold corner gems. */
export function scoreSlice(w = 168, h = 169) {
  const face = uid('sf');
  const gem = (x, y) => shadedRound(starPath(x, y, 10, 4.5, 4, -90), GOLD.bright, { sw: 2.5, light: 0.5, dark: 0.2 });
  return `<defs>${verticalGradient(face, 16, h - 16, [[0, lighten(PARCHMENT.cream, 0.7)], [1, lighten(GOLD.mid, 0.6)]])}</defs>
<path d="${roundRectPath(3, 3, w - 6, h - 6, 36)}" fill="${AMETHYST}" stroke="${OUTLINE.warm}" stroke-width="5"/>
<path d="${roundRectPath(15, 15, w - 30, h - 30, 26)}" fill="url(#${face})" stroke="${TRIM}" stroke-width="3"/>
<path d="${roundRectPath(9, 9, w - 18, h - 18, 31)}" fill="none" stroke="${GEM.lavender}" stroke-width="2" opacity="0.8"/>
${gem(26, 26)}${gem(w - 26, 26)}${gem(26, h - 26)}${gem(w - 26, h - 26)}`;
}

export { AMETHYST, BALL_BLUE, BALL_PURPLE };

/** btn_1 / btn_2: the shared button plaque in gold on an amethyst lip; the game writes the label. */
const CRYSTAL_BUTTON = {
  face: [lighten(GOLD.bright, 0.6), lighten(GOLD.bright, 0.25), GOLD.mid],
  lip: [AMETHYST, darken(AMETHYST, 0.3)],
  stud: GEM.lavender,
};

export function button(w, h) {
  return plaqueButton(w, h, { look: CRYSTAL_BUTTON, r: 34 });
}
