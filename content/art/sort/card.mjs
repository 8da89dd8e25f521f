// The Sort game's card scene: crystal fragments over the two crystal balls.
import { WHITE, SKY } from '../lib/palette.mjs';
import { glow } from '../lib/shapes.mjs';
import { crystal } from '../lib/motifs.mjs';
import { crystalBall, sparkle } from '../lib/props.mjs';

export const cardScene = {
  sky: ['#d8f1f0', '#8ccfd0'],
  tag: SKY.teal,
  draw: () => `${sparkle(60, 70, 10)}${sparkle(230, 60, 12)}${sparkle(150, 110, 8)}
${crystal(150, 150, 30, 66, { base: '#b58be0', sw: 3.5, angle: -8 })}
${crystal(72, 170, 26, 54, { base: SKY.teal, sw: 3.5, angle: -25 })}
${crystal(226, 172, 26, 56, { base: '#f09bb6', sw: 3.5, angle: 22 })}
${glow(110, 128, 20, WHITE, 0.8)}${glow(196, 120, 18, WHITE, 0.8)}
${crystalBall(84, 262, 52, { sw: 4.5, colour: SKY.blue })}
${crystalBall(210, 262, 52, { sw: 4.5, colour: '#c07ad0' })}`,
};
