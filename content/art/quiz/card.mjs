// The Quiz game's card scene: the magic hall at night, a wand and coins.
import { fmt } from '../lib/svg.mjs';
import { GOLD, SKY, lighten } from '../lib/palette.mjs';
import { glow } from '../lib/shapes.mjs';
import { coin } from '../lib/motifs.mjs';
import { wand, sparkle } from '../lib/props.mjs';
import { SX, SY, SW, SH } from '../lib/gameCard.mjs';

// The magic hall: arches and pillars in the night, lit in gold.
function hall() {
  const arch = (x, w, top) => `<path d="M${fmt(x)} ${SY + SH}V${fmt(top + w / 2)}A${fmt(w / 2)} ${fmt(w / 2)} 0 0 1 ${fmt(x + w)} ${fmt(top + w / 2)}V${SY + SH}" fill="${lighten('#3a2350', 0.12)}" stroke="${GOLD.mid}" stroke-width="4" opacity="0.9"/>`;
  return `${arch(30, 90, 90)}${arch(174, 90, 90)}${arch(102, 90, 40)}
<rect x="${SX}" y="${SY + SH - 40}" width="${SW}" height="40" fill="#2a1838"/>
<path d="M${SX} ${SY + SH - 40}H${SX + SW}" stroke="${GOLD.mid}" stroke-width="3"/>`;
}

export const cardScene = {
  sky: ['#3a2350', SKY.night],
  tag: GOLD.mid,
  night: true,
  draw: () => `${hall()}
${[[40, 60], [250, 48], [200, 110], [70, 140]].map(([x, y], i) => sparkle(x, y, 7 + (i % 2) * 4, GOLD.bright)).join('')}
${glow(150, 150, 80, GOLD.bright, 0.35)}
${wand(90, 230, 190, 120, { sw: 4, star: 24 })}
${coin(70, 300, 24, { sw: 3.5 })}${coin(112, 312, 22, { sw: 3.5 })}${coin(92, 278, 22, { sw: 3.5 })}
${coin(214, 302, 26, { sw: 3.5 })}${coin(250, 290, 20, { sw: 3.5 })}`,
};
