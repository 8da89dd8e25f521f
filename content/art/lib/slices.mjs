// Nine-slice frames: every detail stays inside the corner insets the games stretch them with,
// and the middle and edges are plain so that they stretch without smearing.
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, lighten, mix } from './palette.mjs';
import { uid, verticalGradient } from './svg.mjs';
import { roundRectPath, rivet } from './shapes.mjs';
import { FOREST_PANEL } from './board.mjs';

/** ns_1: a parchment box in a wooden edge with four rivets; detail inside 52 px corners. */
export function scoreSlice(s = 160, { edge = WOOD.orange, face = PARCHMENT.cream } = {}) {
  const faceFill = uid('sf');
  return `<defs>${verticalGradient(faceFill, 4, s - 4, [[0, lighten(face, 0.55)], [1, face]])}</defs>
<path d="${roundRectPath(4, 4, s - 8, s - 8, 34)}" fill="${edge}" stroke="${OUTLINE.warm}" stroke-width="5"/>
<path d="${roundRectPath(14, 14, s - 28, s - 28, 24)}" fill="url(#${faceFill})" stroke="${OUTLINE.warm}" stroke-width="3"/>
${[[24, 24], [s - 24, 24], [24, s - 24], [s - 24, s - 24]].map(([x, y]) => rivet(x, y, 5)).join('')}`;
}

/** Looks of an answer row: gradient top and bottom, inner edge line, fill opacity. */
export const OPTION_LOOKS = {
  plain: { top: mix(WOOD.dark, FOREST_PANEL.top, 0.25), bottom: mix(WOOD.dark, OUTLINE.deep, 0.4), edge: WOOD.light, opacity: 0.82 },
  right: { top: '#1fa865', bottom: '#0e7a48', edge: FOLIAGE.light, opacity: 1 },
  wrong: { top: '#de5a43', bottom: '#a8382a', edge: '#f4a08f', opacity: 1 },
};

/** ns_2..ns_4: an answer row; `look` is a key of OPTION_LOOKS or a look of its own. Detail
 *  inside 30 px corners. */
export function optionSlice(look, s = 120) {
  const st = typeof look === 'string' ? OPTION_LOOKS[look] : look;
  const fill = uid('of');
  return `<defs>${verticalGradient(fill, 3, s - 3, [[0, st.top], [1, st.bottom]])}</defs>
<path d="${roundRectPath(3, 3, s - 6, s - 6, 20)}" fill="url(#${fill})" fill-opacity="${st.opacity}" stroke="${OUTLINE.deep}" stroke-width="3"/>
<path d="${roundRectPath(8, 8, s - 16, s - 16, 15)}" fill="none" stroke="${st.edge}" stroke-width="2" opacity="0.7"/>`;
}
