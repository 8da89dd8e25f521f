// The frame of a game card on the home page: stage number, a scene of the game in a window at
// the top, its title and a drawn go-button, so that the whole card reads as one button. The scene
// (`{ sky: [top, bottom], tag, night?, draw() }`) is the game's own, drawn into the window.
import { svgDoc, outlinedText, verticalGradient, uid } from './svg.mjs';
import { OUTLINE, WOOD, PARCHMENT, GOLD, WHITE, lighten } from './palette.mjs';
import { roundRectPath, plaque, shaded, softShadow } from './shapes.mjs';

export const W = 294;
export const H = 540;
const GO_LABEL = '開始';
// The scene window inside the frame.
export const SX = 16;
export const SY = 16;
export const SW = W - 32;
export const SH = 330;

export function gameCard({ stage, title, scene: s }) {
  const clip = uid('cc');
  const skyId = uid('cs');
  const titleColour = s.night ? GOLD.bright : WHITE;
  const body = `<defs>${verticalGradient(skyId, SY, SY + SH, [[0, s.sky[0]], [1, s.sky[1]]])}
<clipPath id="${clip}"><path d="${roundRectPath(SX, SY, SW, SH, 18)}"/></clipPath></defs>
${softShadow(W / 2, H - 10, W * 0.42, 6, { opacity: 0.3 })}
${shaded(roundRectPath(4, 4, W - 8, H - 10, 26), s.night ? '#4a2f5c' : WOOD.mid, { sw: 5, angle: 90, light: 0.25, dark: 0.3 })}
<path d="${roundRectPath(SX - 4, SY + SH - 6, SW + 8, H - SY - SH - 10, 16)}" fill="${s.night ? '#2e1c3c' : PARCHMENT.cream}" stroke="${OUTLINE.warm}" stroke-width="3"/>
<g clip-path="url(#${clip})">
<rect x="${SX}" y="${SY}" width="${SW}" height="${SH}" fill="url(#${skyId})"/>
${s.draw()}
</g>
<path d="${roundRectPath(SX, SY, SW, SH, 18)}" fill="none" stroke="${OUTLINE.warm}" stroke-width="4"/>
${plaque(W / 2 - 70, 26, 140, 52, { face: s.tag, r: 22, depth: 7, sw: 4 })}
${outlinedText(W / 2, 63, stage, { size: 30, strokeWidth: 7, spacing: 2 })}
${outlinedText(W / 2, 404, title, { size: 44, fill: titleColour, stroke: OUTLINE.warm, strokeWidth: 10, spacing: 1, shadow: 3 })}
${plaque(W / 2 - 86, 430, 172, 78, { face: GOLD.warm, r: 30, depth: 10, sw: 5 })}
${outlinedText(W / 2, 482, GO_LABEL, { size: 38, fill: WOOD.label, stroke: lighten(GOLD.bright, 0.5), strokeWidth: 6, spacing: 8 })}
<path d="M${W / 2 + 62} 456l12 12-12 12" fill="none" stroke="${WOOD.label}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>`;
  return svgDoc(W, H, body);
}
