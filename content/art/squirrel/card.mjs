// The Squirrel game's card scene: the squirrel climbing the trunk between logs and acorns.
import { fmt } from '../lib/svg.mjs';
import { OUTLINE, WOOD, FOLIAGE } from '../lib/palette.mjs';
import { roundRectPath, shaded } from '../lib/shapes.mjs';
import { acorn, leaf, spruce } from '../lib/motifs.mjs';
import { squirrel } from '../lib/critters.mjs';
import { SY, SH } from '../lib/gameCard.mjs';

function log(cx, cy, len, r, angle) {
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${angle})">
${shaded(roundRectPath(-len / 2, -r, len, 2 * r, r), WOOD.mid, { sw: 4, angle: 90 })}
<path d="M${fmt(-len * 0.3)} ${fmt(-r * 0.3)}H${fmt(len * 0.2)}M${fmt(-len * 0.1)} ${fmt(r * 0.35)}H${fmt(len * 0.35)}" stroke="${WOOD.dark}" stroke-width="3" stroke-linecap="round"/>
<ellipse cx="${fmt(len / 2 - r * 0.2)}" cy="0" rx="${fmt(r * 0.55)}" ry="${fmt(r * 0.95)}" fill="${WOOD.light}" stroke="${OUTLINE.warm}" stroke-width="4"/>
<ellipse cx="${fmt(len / 2 - r * 0.2)}" cy="0" rx="${fmt(r * 0.25)}" ry="${fmt(r * 0.45)}" fill="none" stroke="${WOOD.mid}" stroke-width="2.5"/>
</g>`;
}

export const cardScene = {
  sky: ['#dff3d2', '#a9dcae'],
  tag: FOLIAGE.mid,
  draw: () => `${spruce({ cx: 50, top: 120, bottom: 360, width: 110, tiers: 4, sw: 3, detail: 'small' })}
${spruce({ cx: 250, top: 150, bottom: 360, width: 100, tiers: 4, sw: 3, detail: 'small' })}
${shaded(`M112 ${SY}H182L188 ${SY + SH}H106Z`, WOOD.mid, { sw: 5, angle: 0, light: 0.3, dark: 0.3 })}
<path d="M130 60Q126 120 132 180M160 140Q166 220 158 300M126 240Q122 280 128 330" fill="none" stroke="${WOOD.dark}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
${leaf(182, 120, 40, -20, { sw: 3 })}${leaf(112, 270, 36, 200, { sw: 3, colour: FOLIAGE.light })}
${squirrel(150, 225, 92, { sw: 4, angle: -72 })}
${log(200, 92, 90, 17, 18)}
${acorn(62, 100, 40, { sw: 3.5, angle: -15 })}
${acorn(232, 262, 40, { sw: 3.5, angle: 20 })}
${acorn(74, 300, 34, { sw: 3.5, angle: 8 })}`,
};
