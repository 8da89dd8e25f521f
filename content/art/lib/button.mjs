// The pressable button plaque: a light face over a darker lip, with studs at both ends. It
// carries no words; the game writes its label on it.
import { OUTLINE, WOOD, PARCHMENT, GOLD, WHITE, lighten } from './palette.mjs';
import { fmt, uid, verticalGradient } from './svg.mjs';
import { gloss, roundRectPath } from './shapes.mjs';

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
