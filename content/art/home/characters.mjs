// The two characters of the title stage: the squirrel guide with an invoice scroll and the
// young owl in a little cloak with a magic lantern. Both are cut off below by the menu panel,
// so faces and props sit in the upper part of each picture.
import { svgDoc, fmt } from '../lib/svg.mjs';
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, WHITE, lighten, darken } from '../lib/palette.mjs';
import { shaded, shadedRound, ellipsePath, gloss, glow, softShadow } from '../lib/shapes.mjs';
import { lantern, acorn } from '../lib/motifs.mjs';
import { invoice, sparkle } from '../lib/props.mjs';

const SW = 8;
const O = OUTLINE.warm;
const BLUSH = '#f29a8a';

function eye(cx, cy, r) {
  return `<ellipse cx="${fmt(cx)}" cy="${fmt(cy)}" rx="${fmt(r * 0.78)}" ry="${fmt(r)}" fill="${OUTLINE.deep}"/>
<ellipse cx="${fmt(cx - r * 0.25)}" cy="${fmt(cy - r * 0.35)}" rx="${fmt(r * 0.3)}" ry="${fmt(r * 0.34)}" fill="${WHITE}"/>
<circle cx="${fmt(cx + r * 0.28)}" cy="${fmt(cy + r * 0.35)}" r="${fmt(r * 0.13)}" fill="${WHITE}" opacity="0.9"/>`;
}

function squirrelGuide() {
  const fur = WOOD.orange;
  const tail = `M300 820C120 800 40 640 70 470C95 330 60 250 120 160C190 60 330 40 400 110C450 160 420 240 360 230C310 222 300 170 330 150C290 150 250 190 250 260C250 360 290 420 280 520C272 620 300 700 360 760Z`;
  const parts = [];
  parts.push(softShadow(420, 950, 260, 20, { opacity: 0.2 }));
  parts.push(shaded(tail, fur, { outline: O, sw: SW, angle: 110, light: 0.3, dark: 0.3 }));
  parts.push(`<path d="M140 200C170 110 300 80 360 130M110 330C90 420 120 520 150 600" fill="none" stroke="${PARCHMENT.cream}" stroke-width="22" stroke-linecap="round" opacity="0.55"/>`);
  // Body and belly.
  parts.push(shaded('M270 560C260 450 330 410 420 410C520 410 590 460 580 580C570 720 560 860 520 940H310C280 860 280 700 270 560Z', fur, { outline: O, sw: SW, angle: 110 }));
  parts.push(shaded('M340 560C340 500 380 470 425 470C480 470 515 505 510 570C505 680 495 820 470 930H360C345 820 340 680 340 560Z', PARCHMENT.cream, { sw: 0, light: 0.4, dark: 0.1 }));
  // Feet.
  parts.push(shaded(ellipsePath(340, 940, 80, 34), darken(fur, 0.1), { outline: O, sw: SW }));
  parts.push(shaded(ellipsePath(510, 940, 80, 34), darken(fur, 0.1), { outline: O, sw: SW }));
  // Ears with tufts, behind the head.
  parts.push(shaded('M300 200L268 60Q330 90 375 170Z', fur, { outline: O, sw: SW }));
  parts.push(shaded('M520 175L585 50Q610 130 590 215Z', fur, { outline: O, sw: SW }));
  parts.push(`<path d="M300 180L285 95Q320 115 345 165Z" fill="${BLUSH}"/><path d="M540 170L578 90Q590 140 580 200Z" fill="${BLUSH}"/>`);
  // Head.
  parts.push(shaded('M255 300C255 190 340 140 430 140C530 140 610 200 610 305C610 400 530 450 430 450C330 450 255 400 255 300Z', fur, { outline: O, sw: SW, angle: 110, light: 0.3 }));
  parts.push(`<path d="M300 380C330 430 390 450 430 448C480 448 540 430 565 380C540 350 480 345 430 360C390 345 330 345 300 380Z" fill="${PARCHMENT.cream}"/>`);
  parts.push(eye(375, 295, 38) + eye(500, 295, 38));
  parts.push(`<ellipse cx="320" cy="360" rx="30" ry="18" fill="${BLUSH}" opacity="0.7"/><ellipse cx="555" cy="360" rx="30" ry="18" fill="${BLUSH}" opacity="0.7"/>`);
  parts.push(`<path d="M420 352Q438 344 456 352Q448 368 438 370Q428 368 420 352Z" fill="${OUTLINE.deep}"/>
<path d="M405 385Q422 402 438 388Q454 402 472 385" fill="none" stroke="${O}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>`);
  parts.push(gloss('M300 240Q320 190 370 170', { width: 10, opacity: 0.45 }));
  // A leaf-green neckerchief: the guide's badge of office.
  parts.push(shaded('M320 440Q430 500 545 440L555 470Q430 545 310 470Z', FOLIAGE.bright, { outline: O, sw: SW }));
  parts.push(shaded('M420 480L470 480L500 580L440 560Z', FOLIAGE.mid, { outline: O, sw: SW }));
  parts.push(shadedRound(ellipsePath(445, 490, 20, 20), GOLD.mid, { outline: O, sw: 5 }));
  // The invoice, held up in both paws and tilted to the viewer.
  parts.push(invoice(560, 600, 230, 290, { sw: SW, angle: 8 }));
  parts.push(shaded(ellipsePath(450, 620, 42, 34), fur, { outline: O, sw: SW }));
  parts.push(shaded(ellipsePath(670, 560, 40, 34), fur, { outline: O, sw: SW }));
  parts.push(acorn(150, 880, 80, { sw: 6, angle: -15 }));
  parts.push(sparkle(720, 420, 22, GOLD.bright) + sparkle(760, 470, 12, GOLD.bright));
  return svgDoc(810, 974, parts.join('\n'));
}

function owl() {
  const feathers = '#9a6a3c';
  const cloak = FOLIAGE.mid;
  const parts = [];
  // Lantern glow first, so it lights the air around the owl.
  parts.push('<g transform="translate(-50 0)">');
  parts.push(glow(760, 330, 230, GOLD.bright, 0.55));
  // Staff behind the wing.
  parts.push(shaded('M738 1250L752 250Q754 200 800 190Q840 186 846 222L828 226Q822 212 804 214Q780 220 778 260L768 1250Z', WOOD.mid, { outline: O, sw: SW, angle: 0 }));
  parts.push(lantern(836, 226, 150, { sw: 7 }));
  parts.push(sparkle(700, 200, 24, GOLD.bright) + sparkle(860, 150, 14, '#fffbe0') + sparkle(660, 330, 14, '#fffbe0'));
  parts.push('</g><g transform="translate(-60 0)">');
  // Body.
  parts.push(shaded('M280 560C270 330 380 190 530 190C680 190 780 320 770 560C760 800 740 1060 700 1250H350C300 1060 290 800 280 560Z', feathers, { outline: O, sw: SW, angle: 115, light: 0.3, dark: 0.3 }));
  // Ear tufts.
  parts.push(shaded('M360 260L320 120Q400 160 440 220Z', feathers, { outline: O, sw: SW }));
  parts.push(shaded('M620 220L700 110Q705 190 690 260Z', feathers, { outline: O, sw: SW }));
  // Cloak over the shoulders, with a hood lying behind the head.
  parts.push(shaded('M300 560C330 520 420 560 530 560C640 560 730 520 765 560C800 760 830 1000 840 1256H220C230 1000 260 760 300 560Z', cloak, { outline: O, sw: SW, angle: 110 }));
  parts.push(`<path d="M380 640Q360 900 330 1200M680 640Q700 900 730 1200" fill="none" stroke="${FOLIAGE.deep}" stroke-width="10" stroke-linecap="round" opacity="0.5"/>`);
  // Belly feathers in the cloak's opening.
  parts.push(shaded('M440 600C470 585 590 585 620 600C640 760 640 980 620 1256H440C420 980 420 760 440 600Z', PARCHMENT.cream, { outline: O, sw: 6, light: 0.4, dark: 0.12 }));
  for (let row = 0; row < 5; row++) {
    for (let c = 0; c < 3; c++) {
      const x = 475 + c * 55 + (row % 2) * 27 - 14;
      const y = 660 + row * 60;
      parts.push(`<path d="M${x - 16} ${y}Q${x} ${y + 18} ${x + 16} ${y}" fill="none" stroke="${lighten(WOOD.mid, 0.3)}" stroke-width="5" stroke-linecap="round"/>`);
    }
  }
  // Face: two pale discs, big eyes, a small beak.
  parts.push(shaded(ellipsePath(445, 400, 110, 105), PARCHMENT.warm, { outline: O, sw: 6, light: 0.3, dark: 0.12 }));
  parts.push(shaded(ellipsePath(620, 400, 110, 105), PARCHMENT.warm, { outline: O, sw: 6, light: 0.3, dark: 0.12 }));
  parts.push(`<circle cx="450" cy="405" r="66" fill="${GOLD.bright}" stroke="${O}" stroke-width="5"/><circle cx="615" cy="405" r="66" fill="${GOLD.bright}" stroke="${O}" stroke-width="5"/>`);
  parts.push(eye(455, 408, 48) + eye(610, 408, 48));
  parts.push(shaded('M505 455L560 455L532 520Z', WOOD.orange, { outline: O, sw: 6 }));
  parts.push(`<ellipse cx="360" cy="480" rx="32" ry="18" fill="${BLUSH}" opacity="0.6"/><ellipse cx="705" cy="480" rx="32" ry="18" fill="${BLUSH}" opacity="0.6"/>`);
  parts.push(gloss('M330 330Q350 260 420 230', { width: 12, opacity: 0.4 }));
  // Gold clasp of the cloak.
  parts.push(shadedRound(ellipsePath(530, 585, 34, 34), GOLD.mid, { outline: O, sw: 6 }));
  parts.push(`<path d="M530 566L542 584L530 602L518 584Z" fill="${GOLD.bright}" stroke="${darken(GOLD.mid, 0.3)}" stroke-width="3"/>`);
  // Wing reaching out to hold the staff.
  parts.push(shaded('M700 620C760 600 800 640 790 690C780 730 740 740 700 720C670 700 660 640 700 620Z', feathers, { outline: O, sw: SW, angle: 110 }));
  parts.push(`<path d="M720 650Q750 660 770 690M705 675Q735 690 752 715" fill="none" stroke="${darken(feathers, 0.35)}" stroke-width="5" stroke-linecap="round"/>`);
  // Other wing folded at the side.
  parts.push(shaded('M300 620C250 660 240 800 290 880C320 850 350 740 340 640Z', feathers, { outline: O, sw: SW, angle: 110 }));
  parts.push('</g>');
  return svgDoc(880, 1256, parts.join('\n'));
}

export const characterPictures = [
  { path: 'assets/images/hero_role_1.png', width: 810, height: 974, svg: squirrelGuide },
  { path: 'assets/images/hero_role_2.png', width: 880, height: 1256, svg: owl },
];
