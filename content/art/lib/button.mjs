// The pressable button plaque: a light face over a darker lip, with studs at both ends. It
// carries no words; the game writes its label on it. Also the round home button.
import { OUTLINE, WOOD, PARCHMENT, GOLD, WHITE, RED, lighten } from './palette.mjs';
import { fmt, uid, verticalGradient } from './svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath } from './shapes.mjs';

/** The face's gradient (top, middle, bottom), the lip's (top, bottom) and the studs' colour. */
export const CREAM_BUTTON = {
  face: [lighten(PARCHMENT.cream, 0.45), PARCHMENT.cream, GOLD.mid],
  lip: [WOOD.orange, WOOD.mid],
  stud: WOOD.orange,
};

/** btn_1 and its kin, filling w x h; `look` recolours it (CREAM_BUTTON's fields). */
export function plaqueButton(w = 340, h = 112, { look = CREAM_BUTTON, r = 30, depth = 12 } = {}) {
  const sw = 5;
  const faceH = h - 8 - depth;
  const face = uid('bf');
  const lip = uid('bl');
  const [faceTop, faceMid, faceBottom] = look.face;
  return `<defs>${verticalGradient(face, 4, 4 + faceH, [[0, faceTop], [0.45, faceMid], [1, faceBottom]])}
${verticalGradient(lip, 4, h - 4, [[0, look.lip[0]], [1, look.lip[1]]])}</defs>
<path d="${roundRectPath(4, 4, w - 8, h - 8, r)}" fill="url(#${lip})" stroke="${OUTLINE.warm}" stroke-width="${sw}"/>
<path d="${roundRectPath(4, 4, w - 8, faceH, r)}" fill="url(#${face})" stroke="${OUTLINE.warm}" stroke-width="${sw}"/>
<path d="${roundRectPath(13, 12, w - 26, faceH - 16, r - 8)}" fill="none" stroke="${WHITE}" stroke-width="2.5" opacity="0.55"/>
${gloss(`M34 15H${fmt(w * 0.55)}`, { width: 5, opacity: 0.8 })}
<circle cx="24" cy="${fmt(4 + faceH / 2)}" r="5" fill="${look.stud}" stroke="${OUTLINE.warm}" stroke-width="2"/>
<circle cx="${fmt(w - 24)}" cy="${fmt(4 + faceH / 2)}" r="5" fill="${look.stud}" stroke="${OUTLINE.warm}" stroke-width="2"/>`;
}

/** The home button, drawn in a 96 x 96 box: a round wooden button with a little house. */
export function homeButton() {
  const parts = [];
  parts.push(`<circle cx="49" cy="52" r="42" fill="${OUTLINE.deep}" opacity="0.25"/>`);
  parts.push(`<circle cx="48" cy="52" r="42" fill="${WOOD.dark}" stroke="${OUTLINE.warm}" stroke-width="4.5"/>`);
  parts.push(shadedRound(ellipsePath(48, 46, 42, 40), WOOD.orange, { sw: 4.5, light: 0.4, dark: 0.2 }));
  parts.push(`<circle cx="48" cy="46" r="33" fill="none" stroke="${lighten(WOOD.light, 0.4)}" stroke-width="2.5" opacity="0.6"/>`);
  parts.push(shaded('M30 46V68H66V46L48 32Z', PARCHMENT.cream, { sw: 4, light: 0.4, dark: 0.1 }));
  parts.push(shaded('M22 50L48 26L74 50', RED, { sw: 0 }));
  parts.push(`<path d="M22 50L48 26L74 50" fill="none" stroke="${OUTLINE.warm}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M22 50L48 26L74 50" fill="none" stroke="${RED}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>`);
  parts.push(shaded(roundRectPath(42, 52, 12, 16, 3), WOOD.mid, { sw: 3 }));
  parts.push(gloss('M18 36Q24 20 38 14', { width: 3.5, opacity: 0.6 }));
  return parts.join('\n');
}
