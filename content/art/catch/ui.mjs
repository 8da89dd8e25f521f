// Boards, buttons, banners and nine-slices of the Catch game: a wooden frame around a deep
// forest panel, so that the white rule and question text reads on it.
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, SKY, WHITE, lighten, darken, mix } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, blurFilter, outlinedText } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath, starPath } from '../lib/shapes.mjs';
import { leaf } from '../lib/motifs.mjs';
import { RED, sparkle, cloudIcon } from './props.mjs';

const PANEL_TOP = '#0f5a46';
const PANEL_BOTTOM = '#093f33';

/** A gold rivet head. */
function rivet(cx, cy, r = 7) {
  return shadedRound(ellipsePath(cx, cy, r, r), GOLD.mid, { sw: 2.5, light: 0.6, dark: 0.35 });
}

/** A leafy cluster for a board corner; `flip` mirrors it for the right side. */
function cornerLeaves(x, y, s, flip) {
  const k = flip ? -1 : 1;
  return `<g transform="translate(${fmt(x)} ${fmt(y)}) scale(${k} 1)">
${leaf(0, 0, 58 * s, -8, { colour: FOLIAGE.mid, sw: 4 })}
${leaf(0, 0, 64 * s, 38, { colour: FOLIAGE.bright, sw: 4 })}
${leaf(0, 0, 46 * s, 78, { colour: FOLIAGE.light, sw: 4 })}
${shadedRound(ellipsePath(4, 4, 13 * s, 13 * s), RED, { sw: 3.5 })}
${shadedRound(ellipsePath(20 * s, -8 * s, 10 * s, 10 * s), GOLD.warm, { sw: 3.5 })}
</g>`;
}

/**
 * The big board: a wooden frame with grain, gold rivets and leafy top corners around a deep
 * forest-green panel with a soft inner shadow.
 */
export function board(w, h, { frameWidth = 30, r = 44 } = {}) {
  const t = frameWidth;
  const outer = roundRectPath(4, 4, w - 8, h - 8, r);
  const inner = roundRectPath(t, t, w - 2 * t, h - 2 * t, r - 16);
  const parts = [];
  const ring = uid('rg');
  const wood = uid('wd');
  parts.push(`<defs>${verticalGradient(wood, 0, h, [[0, lighten(WOOD.mid, 0.18)], [0.5, WOOD.mid], [1, darken(WOOD.mid, 0.12)]])}
<clipPath id="${ring}"><path d="${outer}${inner}" clip-rule="evenodd"/></clipPath></defs>`);
  parts.push(`<path d="${outer}" fill="url(#${wood})" stroke="${OUTLINE.warm}" stroke-width="6"/>`);
  // Grain runs along each side of the frame.
  const grain = [];
  const g = darken(WOOD.mid, 0.35);
  for (const k of [0.3, 0.62]) {
    const o = 4 + (t - 4) * k;
    grain.push(`M${fmt(r)} ${fmt(o)}C${fmt(w * 0.3)} ${fmt(o - 3)} ${fmt(w * 0.55)} ${fmt(o + 4)} ${fmt(w - r)} ${fmt(o)}`);
    grain.push(`M${fmt(r)} ${fmt(h - o)}C${fmt(w * 0.35)} ${fmt(h - o + 3)} ${fmt(w * 0.6)} ${fmt(h - o - 4)} ${fmt(w - r)} ${fmt(h - o)}`);
    grain.push(`M${fmt(o)} ${fmt(r)}C${fmt(o + 3)} ${fmt(h * 0.3)} ${fmt(o - 4)} ${fmt(h * 0.6)} ${fmt(o)} ${fmt(h - r)}`);
    grain.push(`M${fmt(w - o)} ${fmt(r)}C${fmt(w - o - 3)} ${fmt(h * 0.35)} ${fmt(w - o + 4)} ${fmt(h * 0.65)} ${fmt(w - o)} ${fmt(h - r)}`);
  }
  parts.push(`<g clip-path="url(#${ring})" fill="none" stroke="${g}" stroke-width="2.5" stroke-linecap="round" opacity="0.55"><path d="${grain.join('')}"/></g>`);
  // Lit top-left bevel of the frame.
  parts.push(gloss(`M${fmt(r)} 11H${fmt(w * 0.6)}M11 ${fmt(r)}V${fmt(h * 0.4)}`, { width: 4, opacity: 0.35 }));
  // The panel, with an inner shadow along its top and left edges.
  const panel = uid('pn');
  const clip = uid('pc');
  const blur = uid('pb');
  parts.push(`<defs>${verticalGradient(panel, t, h - t, [[0, PANEL_TOP], [1, PANEL_BOTTOM]])}
<clipPath id="${clip}"><path d="${inner}"/></clipPath>${blurFilter(blur, 10)}</defs>`);
  parts.push(`<path d="${inner}" fill="url(#${panel})"/>`);
  parts.push(`<g clip-path="url(#${clip})">
<path d="${inner}" fill="none" stroke="#04241d" stroke-width="26" opacity="0.6" filter="url(#${blur})" transform="translate(5 7)"/>
${faintLeaves(w, h, t)}
</g>`);
  parts.push(`<path d="${inner}" fill="none" stroke="${OUTLINE.deep}" stroke-width="4"/>`);
  parts.push(`<path d="${roundRectPath(t + 7, t + 7, w - 2 * t - 14, h - 2 * t - 14, r - 22)}" fill="none" stroke="${GOLD.mid}" stroke-width="2" opacity="0.35"/>`);
  for (const [x, y] of [[t / 2 + 2, t / 2 + 2], [w - t / 2 - 2, t / 2 + 2], [t / 2 + 2, h - t / 2 - 2], [w - t / 2 - 2, h - t / 2 - 2]]) {
    parts.push(rivet(x, y, 7));
  }
  if (w >= 400) {
    parts.push(cornerLeaves(30, 30, 1, false));
    parts.push(cornerLeaves(w - 30, 30, 1, true));
  }
  return parts.join('\n');
}

/** Faint leaf shapes in the panel's corners: texture that stays under the text's contrast. */
function faintLeaves(w, h, t) {
  const shape = (x, y, s, a) => `<path transform="translate(${fmt(x)} ${fmt(y)}) rotate(${a}) scale(${fmt(s)})" d="M0 0Q35 -22 80 0Q35 22 0 0Z"/>`;
  return `<g fill="${FOLIAGE.bright}" opacity="0.07">
${shape(t + 10, h - t - 40, 1.6, -40)}${shape(t + 20, h - t - 20, 1.2, -10)}${shape(w - t - 10, h - t - 40, 1.6, -140)}${shape(w - t - 20, h - t - 20, 1.2, -170)}
${shape(t + 6, h * 0.45, 1.1, -20)}${shape(w - t - 6, h * 0.55, 1.1, -160)}
</g>`;
}

/** Hud plaque: a wooden frame with a light parchment face, a round icon badge on the left. */
function hudBoard(w, h, faceLeft, icon) {
  const parts = [];
  parts.push(`<path d="${roundRectPath(faceLeft - 8, 14, w - faceLeft + 4, h - 26, 24)}" fill="${OUTLINE.deep}" opacity="0.25" transform="translate(2 4)"/>`);
  parts.push(shaded(roundRectPath(faceLeft - 8, 12, w - faceLeft + 4, h - 26, 24), WOOD.mid, { sw: 4, angle: 90, light: 0.25, dark: 0.25 }));
  const face = uid('hf');
  parts.push(`<defs>${verticalGradient(face, 20, h - 22, [[0, lighten(PARCHMENT.cream, 0.5)], [1, PARCHMENT.cream]])}</defs>`);
  parts.push(`<path d="${roundRectPath(faceLeft, 19, w - faceLeft - 11, h - 40, 17)}" fill="url(#${face})" stroke="${OUTLINE.warm}" stroke-width="2.5"/>`);
  parts.push(gloss(`M${fmt(faceLeft + 50)} 24.5H${fmt(w - 30)}`, { width: 3, opacity: 0.8 }));
  parts.push(icon);
  return parts.join('\n');
}

/** board_time: a clock badge and a plaque for the seconds. */
export function timeBoard(w = 200, h = 96) {
  const cx = 46;
  const cy = h / 2;
  const r = 38;
  const ticks = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
    .map((i) => {
      const a = (i * Math.PI) / 6;
      const r0 = i % 3 === 0 ? r * 0.58 : r * 0.66;
      return `M${fmt(cx + Math.sin(a) * r0)} ${fmt(cy - Math.cos(a) * r0)}L${fmt(cx + Math.sin(a) * r * 0.72)} ${fmt(cy - Math.cos(a) * r * 0.72)}`;
    })
    .join('');
  const icon = `${shaded(roundRectPath(cx - 7, cy - r - 9, 14, 10, 3), GOLD.mid, { sw: 2.5 })}
${shadedRound(ellipsePath(cx, cy, r, r), WOOD.orange, { sw: 4, light: 0.4, dark: 0.3 })}
<circle cx="${cx}" cy="${cy}" r="${fmt(r * 0.78)}" fill="${lighten(PARCHMENT.pale, 0.4)}" stroke="${OUTLINE.warm}" stroke-width="2.5"/>
<path d="${ticks}" stroke="${WOOD.dark}" stroke-width="2.5" stroke-linecap="round"/>
<path d="M${cx} ${cy}V${fmt(cy - r * 0.5)}M${cx} ${cy}L${fmt(cx + r * 0.36)} ${fmt(cy + r * 0.12)}" stroke="${OUTLINE.warm}" stroke-width="4" stroke-linecap="round"/>
<circle cx="${cx}" cy="${cy}" r="4" fill="${RED}" stroke="${OUTLINE.warm}" stroke-width="1.5"/>
${gloss(`M${fmt(cx - r * 0.75)} ${fmt(cy - r * 0.2)}A${fmt(r * 0.8)} ${fmt(r * 0.8)} 0 0 1 ${fmt(cx - r * 0.25)} ${fmt(cy - r * 0.75)}`, { width: 3, opacity: 0.7 })}`;
  return hudBoard(w, h, 64, icon);
}

/** board_point: a gold star badge and a plaque for the points. */
export function pointBoard(w = 250, h = 96) {
  const cx = 50;
  const cy = h / 2;
  const icon = `${shadedRound(ellipsePath(cx, cy, 40, 40), FOLIAGE.bright, { sw: 4, light: 0.35, dark: 0.35 })}
${shadedRound(starPath(cx, cy + 1.5, 30, 14), GOLD.mid, { sw: 3, light: 0.55, dark: 0.2 })}
${gloss(`M${fmt(cx - 30)} ${fmt(cy - 8)}A32 32 0 0 1 ${fmt(cx - 10)} ${fmt(cy - 30)}`, { width: 3, opacity: 0.6 })}`;
  return hudBoard(w, h, 70, icon);
}

/** btn_1: a light plaque with a darker lip; the game writes the label on it. */
export function button(w = 340, h = 112) {
  const depth = 12;
  const sw = 5;
  const faceH = h - 8 - depth;
  const face = uid('bf');
  const lip = uid('bl');
  return `<defs>${verticalGradient(face, 4, 4 + faceH, [[0, lighten(PARCHMENT.cream, 0.45)], [0.45, PARCHMENT.cream], [1, GOLD.mid]])}
${verticalGradient(lip, 4, h - 4, [[0, WOOD.orange], [1, WOOD.mid]])}</defs>
<path d="${roundRectPath(4, 4, w - 8, h - 8, 30)}" fill="url(#${lip})" stroke="${OUTLINE.warm}" stroke-width="${sw}"/>
<path d="${roundRectPath(4, 4, w - 8, faceH, 30)}" fill="url(#${face})" stroke="${OUTLINE.warm}" stroke-width="${sw}"/>
<path d="${roundRectPath(13, 12, w - 26, faceH - 16, 22)}" fill="none" stroke="${WHITE}" stroke-width="2.5" opacity="0.55"/>
${gloss(`M34 15H${fmt(w * 0.55)}`, { width: 5, opacity: 0.8 })}
<circle cx="24" cy="${fmt(4 + faceH / 2)}" r="5" fill="${WOOD.orange}" stroke="${OUTLINE.warm}" stroke-width="2"/>
<circle cx="${fmt(w - 24)}" cy="${fmt(4 + faceH / 2)}" r="5" fill="${WOOD.orange}" stroke="${OUTLINE.warm}" stroke-width="2"/>`;
}

const BANNERS = {
  head_intro: { text: '遊戲說明', band: FOLIAGE.bright, tail: FOLIAGE.deep },
  head_quiz: { text: '有獎問答', band: SKY.blue, tail: darken(SKY.blue, 0.35) },
  head_end_1: { text: '挑戰完成', band: GOLD.warm, tail: WOOD.orange, sparkles: true },
  head_end_2: { text: '遊戲結束', band: WOOD.orange, tail: WOOD.mid },
};

/** A ribbon banner with its words; 500 x 140. */
export function banner(name, w = 500, h = 140) {
  const { text, band, tail, sparkles } = BANNERS[name];
  const sw = 5;
  const cx = w / 2;
  const top = 26;
  const bottom = 106;
  const arc = 10;
  const bx0 = 56;
  const bx1 = w - 56;
  const tailShape = (s) => {
    const x = (v) => fmt(cx + s * (v - cx));
    return `M${x(bx0 + 30)} ${top + 22}H${x(8)}L${x(34)} ${fmt((top + 22 + bottom + 18) / 2)}L${x(8)} ${bottom + 18}H${x(bx0 + 30)}Z`;
  };
  const fold = (s) => {
    const x = (v) => fmt(cx + s * (v - cx));
    return `M${x(bx0)} ${bottom}L${x(bx0 + 30)} ${bottom + 18}V${bottom}Z`;
  };
  const bandD = `M${bx0} ${top}Q${cx} ${top - arc * 2} ${bx1} ${top}V${bottom}Q${cx} ${bottom - arc * 2} ${bx0} ${bottom}Z`;
  const parts = [];
  for (const s of [-1, 1]) {
    parts.push(shaded(tailShape(s), tail, { sw, angle: 90, light: 0.2, dark: 0.25 }));
    parts.push(`<path d="${fold(s)}" fill="${darken(tail, 0.45)}" stroke="${OUTLINE.warm}" stroke-width="${sw}" stroke-linejoin="round"/>`);
  }
  parts.push(shaded(bandD, band, { sw, angle: 90, light: 0.3, dark: 0.2 }));
  // Stitched edges along the band.
  parts.push(`<path d="M${bx0 + 10} ${top + 9}Q${cx} ${top - arc * 2 + 9} ${bx1 - 10} ${top + 9}M${bx0 + 10} ${bottom - 9}Q${cx} ${bottom - arc * 2 - 9} ${bx1 - 10} ${bottom - 9}" fill="none" stroke="${WHITE}" stroke-width="2.5" stroke-dasharray="9 7" opacity="0.6"/>`);
  if (sparkles) {
    parts.push(sparkle(bx0 + 26, top + 30, 11, WHITE, { sw: 2 }));
    parts.push(sparkle(bx1 - 24, bottom - 28, 13, WHITE, { sw: 2 }));
  }
  parts.push(outlinedText(cx, (top + bottom) / 2 - arc + 21, text, { size: 60, strokeWidth: 11, shadow: 4, spacing: 4 }));
  return parts.join('\n');
}

/** ns_1: parchment score box with a wooden edge; detail stays inside the 52 px corners. */
export function scoreSlice(s = 160) {
  const face = uid('sf');
  return `<defs>${verticalGradient(face, 4, s - 4, [[0, lighten(PARCHMENT.cream, 0.55)], [1, PARCHMENT.cream]])}</defs>
<path d="${roundRectPath(4, 4, s - 8, s - 8, 34)}" fill="${WOOD.orange}" stroke="${OUTLINE.warm}" stroke-width="5"/>
<path d="${roundRectPath(14, 14, s - 28, s - 28, 24)}" fill="url(#${face})" stroke="${OUTLINE.warm}" stroke-width="3"/>
${[[24, 24], [s - 24, 24], [24, s - 24], [s - 24, s - 24]].map(([x, y]) => rivet(x, y, 5)).join('')}`;
}

/** ns_2..ns_4: answer option rows; corner detail inside 30 px, plain stretchable middle. */
export function optionSlice(kind, s = 120) {
  const styles = {
    plain: { top: mix(WOOD.dark, PANEL_TOP, 0.25), bottom: mix(WOOD.dark, OUTLINE.deep, 0.4), edge: WOOD.light, opacity: 0.82 },
    right: { top: '#1fa865', bottom: '#0e7a48', edge: FOLIAGE.light, opacity: 1 },
    wrong: { top: '#de5a43', bottom: '#a8382a', edge: '#f4a08f', opacity: 1 },
  };
  const st = styles[kind];
  const fill = uid('of');
  return `<defs>${verticalGradient(fill, 3, s - 3, [[0, st.top], [1, st.bottom]])}</defs>
<path d="${roundRectPath(3, 3, s - 6, s - 6, 20)}" fill="url(#${fill})" fill-opacity="${st.opacity}" stroke="${OUTLINE.deep}" stroke-width="3"/>
<path d="${roundRectPath(8, 8, s - 16, s - 16, 15)}" fill="none" stroke="${st.edge}" stroke-width="2" opacity="0.7"/>`;
}
