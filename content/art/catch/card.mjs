// The Catch game's card scene: invoices falling from a cloud towards the phone.
import { OUTLINE, GOLD, SKY } from '../lib/palette.mjs';
import { glow } from '../lib/shapes.mjs';
import { cloud } from '../lib/motifs.mjs';
import { invoice, phone, sparkle } from '../lib/props.mjs';

export const cardScene = {
  sky: ['#e9f7fb', '#9fd3e6'],
  tag: SKY.blue,
  draw: () => `${cloud(150, 128, 210, { outline: OUTLINE.warm, sw: 4 })}
${invoice(72, 180, 48, 62, { sw: 3.5, angle: -18 })}
${invoice(226, 196, 48, 62, { sw: 3.5, angle: 15 })}
${invoice(150, 222, 44, 56, { sw: 3.5, angle: -4, tint: '#fff6cf' })}
${glow(150, 290, 70, GOLD.bright, 0.5)}
${phone(150, 296, 70, 112, { sw: 4.5 })}
${sparkle(108, 248, 10, GOLD.bright)}${sparkle(196, 250, 12, GOLD.bright)}`,
};
