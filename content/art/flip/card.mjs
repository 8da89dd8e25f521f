// The Flip game's card scene: cards turned up to show months and a house, one still face down.
import { plainText, fmt } from '../lib/svg.mjs';
import { OUTLINE, WOOD, FOLIAGE, GOLD, SKY } from '../lib/palette.mjs';
import { starPath } from '../lib/shapes.mjs';
import { card, sparkle } from '../lib/props.mjs';

function house(cx, cy) {
  return `<path d="M${fmt(cx - 20)} ${fmt(cy)}L${fmt(cx)} ${fmt(cy - 20)}L${fmt(cx + 20)} ${fmt(cy)}V${fmt(cy + 22)}H${fmt(cx - 20)}Z" fill="${WOOD.light}" stroke="${OUTLINE.warm}" stroke-width="3" stroke-linejoin="round"/>
<path d="M${fmt(cx - 26)} ${fmt(cy + 2)}L${fmt(cx)} ${fmt(cy - 24)}L${fmt(cx + 26)} ${fmt(cy + 2)}" fill="none" stroke="#c0503c" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="${fmt(cx - 6)}" y="${fmt(cy + 8)}" width="12" height="14" fill="${WOOD.dark}"/>`;
}

export const cardScene = {
  sky: ['#fbefd9', '#f3c98f'],
  tag: WOOD.orange,
  draw: () => `${card(94, 128, 80, 108, { sw: 4, angle: -12, faceUp: false, colour: SKY.teal })}
${card(206, 124, 80, 108, { sw: 4, angle: 10, faceUp: true, colour: WOOD.orange, body: plainText(0, 20, '5月', { size: 30, fill: OUTLINE.warm, weight: 900 }) + `<path d="${starPath(0, -24, 11, 5)}" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="2"/>` })}
${card(96, 262, 80, 108, { sw: 4, angle: 8, faceUp: true, colour: FOLIAGE.mid, body: house(0, -4) })}
${card(206, 264, 80, 108, { sw: 4, angle: -6, faceUp: true, colour: SKY.blue, body: plainText(0, 20, '11月', { size: 28, fill: OUTLINE.warm, weight: 900 }) + `<circle cx="0" cy="-24" r="9" fill="${GOLD.mid}" stroke="${OUTLINE.warm}" stroke-width="2"/>` })}
${sparkle(150, 192, 14, GOLD.bright)}${sparkle(40, 200, 9)}${sparkle(258, 196, 9)}`,
};
