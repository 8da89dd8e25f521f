// Storybook motifs: the spruce, terraced hills, leaves, wood, parchment, clouds and small props.
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, WHITE, lighten, darken, mix } from './palette.mjs';
import { fmt, uid, linearGradient, verticalGradient } from './svg.mjs';
import { shaded, shadedRound, ellipsePath, roundRectPath, gloss } from './shapes.mjs';

/** One spruce tier: apex, slightly concave sides and a bottom edge of drooping branch tips. */
function tierPath(cx, t, b, w, tips, lift) {
  let d = `M${fmt(cx)} ${fmt(t)}`;
  d += `Q${fmt(cx - w * 0.3)} ${fmt(t + (b - t) * 0.62)} ${fmt(cx - w)} ${fmt(b)}`;
  for (let i = 1; i <= tips; i++) {
    const x0 = cx - w + (2 * w * (i - 1)) / tips;
    const x1 = cx - w + (2 * w * i) / tips;
    // Middle tips hang a little lower than the outer ones: the tier's weight.
    const s = Math.sin((Math.PI * i) / tips);
    const y1 = i === tips ? b : b + lift * 0.35 * s;
    d += `Q${fmt((x0 + x1) / 2)} ${fmt(b - lift)} ${fmt(x1)} ${fmt(y1)}`;
  }
  // Left open at the apex: a closing segment of zero length would give a stroke spike there.
  d += `Q${fmt(cx + w * 0.3)} ${fmt(t + (b - t) * 0.62)} ${fmt(cx)} ${fmt(t)}`;
  return d;
}

/**
 * A great spruce: stacked tiers over a short trunk, lit from the top left.
 * detail: 'full' (needle strokes and snow-free highlights), 'small' (plain tiers), 'tiny'
 * (two tips per tier, no inner strokes). silhouette: one outline around the whole crown instead of
 * one per tier (cleaner at icon sizes).
 */
export function spruce({
  cx, top, bottom, width, tiers = 5, detail = 'full', sw = 5, outline = OUTLINE.warm,
  trunk = 0.16, colours = FOLIAGE, silhouette = false,
}) {
  const h = bottom - top;
  const trunkH = h * trunk;
  const trunkW = width * 0.13;
  const crownBottom = bottom - trunkH * 0.55;
  const F = crownBottom - top;
  const lift = F / tiers * 0.22;
  const parts = [];
  // Trunk with a root flare.
  const tb = bottom;
  const tt = crownBottom - trunkH * 0.5;
  parts.push(shaded(
    `M${fmt(cx - trunkW / 2)} ${fmt(tt)}L${fmt(cx - trunkW / 2)} ${fmt(tb - trunkW * 0.35)}Q${fmt(cx - trunkW * 0.6)} ${fmt(tb)} ${fmt(cx - trunkW * 0.95)} ${fmt(tb)}H${fmt(cx + trunkW * 0.95)}Q${fmt(cx + trunkW * 0.6)} ${fmt(tb)} ${fmt(cx + trunkW / 2)} ${fmt(tb - trunkW * 0.35)}L${fmt(cx + trunkW / 2)} ${fmt(tt)}Z`,
    WOOD.mid, { outline, sw, angle: 0, light: 0.25, dark: 0.3 },
  ));
  const gradId = uid('sp');
  const grad = linearGradient(gradId, [
    [0, lighten(colours.bright, 0.18)],
    [0.4, colours.bright],
    [0.56, colours.mid],
    [1, colours.deep],
  ], { angle: 25 });
  parts.push(`<defs>${grad}</defs>`);
  const tierList = [];
  for (let i = tiers - 1; i >= 0; i--) {
    const b = top + (F * (i + 1)) / tiers;
    // Each tier starts halfway up the one above, so its apex stays hidden.
    const t = i === 0 ? top : top + (F * (i - 0.9)) / tiers;
    const w = (width / 2) * (0.34 + (0.66 * (i + 1)) / tiers);
    const tips = detail === 'tiny' ? 2 : Math.min(3 + i, 7);
    tierList.push({ i, t, b, w, tips });
  }
  if (silhouette) {
    for (const { t, b, w, tips } of tierList) {
      parts.push(`<path d="${tierPath(cx, t, b, w, tips, lift)}" fill="${outline}" stroke="${outline}" stroke-width="${fmt(sw * 2)}" stroke-linejoin="round" stroke-linecap="round"/>`);
    }
  }
  for (const { i, t, b, w, tips } of tierList) {
    const d = tierPath(cx, t, b, w, tips, lift);
    const stroke = silhouette ? '' : ` stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"`;
    parts.push(`<path d="${d}" fill="url(#${gradId})"${stroke}/>`);
    if (detail !== 'tiny') {
      // Short needle strokes along the lit (left) part of the tier's lower band.
      const band = F / tiers;
      const n = detail === 'full' ? 2 + Math.min(i, 4) : 1;
      const len = band * 0.32;
      const strokeClip = uid('tn');
      parts.push(`<defs><clipPath id="${strokeClip}"><path d="${d}"/></clipPath></defs><g clip-path="url(#${strokeClip})">`);
      for (let k = 0; k < n; k++) {
        const x = cx - w * (0.15 + (0.65 * (k + 0.5)) / n);
        const y = b - band * (0.38 + (k % 2) * 0.14);
        parts.push(`<path d="M${fmt(x + len * 0.35)} ${fmt(y - len * 0.8)}Q${fmt(x)} ${fmt(y - len * 0.3)} ${fmt(x - len * 0.12)} ${fmt(y + len * 0.15)}" fill="none" stroke="${colours.light}" stroke-width="${fmt(Math.max(sw * 0.7, 1.5))}" stroke-linecap="round" opacity="0.8"/>`);
      }
      parts.push('</g>');
    }
    // The tier above casts a soft shadow onto this one (clipped to this tier).
    if (i > 0) {
      const above = tierList.find((x) => x.i === i - 1);
      const clipId = uid('tc');
      parts.push(`<defs><clipPath id="${clipId}"><path d="${d}"/></clipPath></defs><path d="${tierPath(cx, above.t, above.b, above.w, above.tips, lift)}" transform="translate(${fmt(w * 0.03)} ${fmt((F / tiers) * 0.16)})" fill="${colours.deep}" opacity="0.4" clip-path="url(#${clipId})"/>`);
    }
  }
  return parts.join('\n');
}

/**
 * A round terraced hill: stacked grassy terraces with earthen walls, widest at the bottom.
 * baseY is the bottom of the lowest wall; each terrace is a cake with an elliptical top face.
 */
export function terracedHill({
  cx, baseY, width, height, terraces = 3, sw = 5, outline = OUTLINE.warm, flowers = false,
  grass = FOLIAGE.light, wall = WOOD.mid, tilt = 0.24, shrubs = false,
}) {
  const parts = [];
  const wallH = height / (terraces + 0.6);
  for (let k = 0; k < terraces; k++) {
    const rx = (width / 2) * (1 - (k * 0.62) / terraces);
    const ry = rx * tilt;
    const y = baseY - wallH * (k + 1) - ry * 0.2;
    const yb = y + wallH;
    const body = `M${fmt(cx - rx)} ${fmt(y)}V${fmt(yb)}A${fmt(rx)} ${fmt(ry)} 0 0 0 ${fmt(cx + rx)} ${fmt(yb)}V${fmt(y)}Z`;
    parts.push(shaded(body, wall, { outline, sw, angle: 0, light: 0.3, dark: 0.35 }));
    // Stone courses along the wall.
    if (wallH > 14) {
      const g = uid('wl');
      parts.push(`<defs><clipPath id="${g}"><path d="${body}"/></clipPath></defs><g clip-path="url(#${g})" opacity="0.35">`);
      for (let s = -6; s <= 6; s++) {
        const x = cx + (s / 6) * rx * 0.98;
        const yy = yb + Math.sqrt(Math.max(0, 1 - ((x - cx) / rx) ** 2)) * ry;
        parts.push(`<path d="M${fmt(x)} ${fmt(y + ry * Math.sqrt(Math.max(0, 1 - ((x - cx) / rx) ** 2)))}V${fmt(yy)}" stroke="${darken(wall, 0.5)}" stroke-width="${fmt(sw * 0.6)}"/>`);
      }
      parts.push('</g>');
    }
    // Grass lip hanging a little over the wall, then the top face.
    parts.push(shaded(ellipsePath(cx, y, rx * 1.02, ry * 1.08), grass, { outline, sw, angle: 100, light: 0.2, dark: 0.25 }));
    parts.push(gloss(`M${fmt(cx - rx * 0.75)} ${fmt(y - ry * 0.35)}Q${fmt(cx - rx * 0.4)} ${fmt(y - ry * 0.85)} ${fmt(cx)} ${fmt(y - ry * 0.82)}`, { width: Math.max(1.5, sw * 0.6), opacity: 0.45 }));
    if (shrubs) {
      // Round clipped shrubs along the front rim, every other one in flower.
      for (let f = 0; f < 9; f++) {
        const a = Math.PI * (0.1 + (f * 0.8) / 8);
        const bx = cx - Math.cos(a) * rx * 0.96;
        const by = y + Math.sin(a) * ry * 0.96;
        const br = wallH * 0.42;
        parts.push(shaded(ellipsePath(bx, by - br * 0.5, br, br * 0.8), f % 2 ? FOLIAGE.mid : FOLIAGE.bright, { outline, sw: sw * 0.8, angle: 120 }));
        if (f % 2 === 0) parts.push(`<circle cx="${fmt(bx - br * 0.3)}" cy="${fmt(by - br * 0.45)}" r="${fmt(br * 0.18)}" fill="${[GOLD.bright, WHITE, WOOD.light][f % 3]}" stroke="${outline}" stroke-width="${fmt(sw * 0.3)}"/>`);
      }
    }
    if (flowers) {
      for (let f = 0; f < 7; f++) {
        const a = Math.PI * (0.15 + (f * 0.7) / 6);
        const fx = cx - Math.cos(a) * rx * 0.85;
        const fy = y + Math.sin(a) * ry * 0.7;
        const c = [GOLD.bright, WHITE, WOOD.light][f % 3];
        parts.push(`<circle cx="${fmt(fx)}" cy="${fmt(fy)}" r="${fmt(sw * 0.9)}" fill="${c}" stroke="${outline}" stroke-width="${fmt(sw * 0.3)}"/>`);
      }
    }
  }
  return parts.join('\n');
}

/** A single leaf pointing along `angle` (degrees), base at (x, y). */
export function leaf(x, y, length, angle, { colour = FOLIAGE.bright, outline = OUTLINE.warm, sw = 3, vein = true } = {}) {
  const w = length * 0.42;
  const d = `M0 0Q${fmt(length * 0.35)} ${fmt(-w)} ${fmt(length)} 0Q${fmt(length * 0.35)} ${fmt(w)} 0 0Z`;
  const v = vein ? `<path d="M${fmt(length * 0.08)} 0Q${fmt(length * 0.5)} ${fmt(-w * 0.12)} ${fmt(length * 0.85)} 0" fill="none" stroke="${darken(colour, 0.35)}" stroke-width="${fmt(sw * 0.6)}" stroke-linecap="round"/>` : '';
  return `<g transform="translate(${fmt(x)} ${fmt(y)}) rotate(${fmt(angle)})">${shaded(d, colour, { outline, sw, angle: 90 })}${v}</g>`;
}

/** A leafy sprig: a curved stem with alternating leaves; mirrored with flip = true. */
export function leafSprig(x, y, length, { flip = false, sw = 3, colours = [FOLIAGE.bright, FOLIAGE.light, FOLIAGE.mid], berries = true } = {}) {
  const parts = [];
  const s = flip ? -1 : 1;
  parts.push(`<path d="M0 0Q${fmt(length * 0.5)} ${fmt(-length * 0.25)} ${fmt(length)} ${fmt(-length * 0.05)}" fill="none" stroke="${WOOD.dark}" stroke-width="${fmt(sw * 1.1)}" stroke-linecap="round"/>`);
  const n = 4;
  for (let i = 0; i < n; i++) {
    const t = 0.2 + (0.75 * i) / n;
    const px = length * t;
    const py = -length * 0.25 * 2 * t * (1 - t) * 2 - length * 0.05 * t * t;
    const up = i % 2 === 0;
    parts.push(leaf(px, py, length * (0.42 - i * 0.04), up ? -70 + i * 12 : 40 - i * 6, { colour: colours[i % colours.length], sw }));
  }
  parts.push(leaf(length * 0.98, -length * 0.05, length * 0.36, -10, { colour: colours[0], sw }));
  if (berries) {
    parts.push(shadedRound(ellipsePath(length * 0.2, length * 0.08, length * 0.08, length * 0.08), GOLD.warm, { sw: sw * 0.8 }));
  }
  return `<g transform="translate(${fmt(x)} ${fmt(y)}) scale(${s} 1)">${parts.join('')}</g>`;
}

/** A wooden board with grain lines and a lighter top bevel. */
export function woodBoard(x, y, w, h, { r = 12, sw = 4, base = WOOD.mid, outline = OUTLINE.warm, grain = 3 } = {}) {
  const id = uid('wd');
  const parts = [shaded(roundRectPath(x, y, w, h, r), base, { outline, sw, angle: 90, light: 0.25, dark: 0.25 })];
  parts.push(`<defs><clipPath id="${id}"><path d="${roundRectPath(x, y, w, h, r)}"/></clipPath></defs><g clip-path="url(#${id})" fill="none" stroke="${darken(base, 0.35)}" stroke-width="${fmt(Math.max(1.5, sw * 0.5))}" stroke-linecap="round" opacity="0.6">`);
  for (let i = 1; i <= grain; i++) {
    const gy = y + (h * i) / (grain + 1);
    parts.push(`<path d="M${fmt(x + w * 0.08)} ${fmt(gy)}C${fmt(x + w * 0.35)} ${fmt(gy - h * 0.06)} ${fmt(x + w * 0.6)} ${fmt(gy + h * 0.06)} ${fmt(x + w * (0.7 + 0.05 * i))} ${fmt(gy)}"/>`);
  }
  parts.push('</g>');
  parts.push(gloss(`M${fmt(x + r)} ${fmt(y + sw + 2)}H${fmt(x + w - r)}`, { width: Math.max(2, sw * 0.7), opacity: 0.4 }));
  return parts.join('\n');
}

/** A parchment sheet with a soft warm edge (optionally rolled ends, for scrolls). */
export function parchment(x, y, w, h, { sw = 4, outline = OUTLINE.warm, rolled = false, base = PARCHMENT.cream } = {}) {
  const parts = [];
  const d = `M${fmt(x)} ${fmt(y + h * 0.04)}Q${fmt(x + w * 0.5)} ${fmt(y - h * 0.03)} ${fmt(x + w)} ${fmt(y + h * 0.04)}L${fmt(x + w * 0.98)} ${fmt(y + h * 0.96)}Q${fmt(x + w * 0.5)} ${fmt(y + h * 1.02)} ${fmt(x + w * 0.02)} ${fmt(y + h * 0.96)}Z`;
  parts.push(shaded(d, base, { outline, sw, angle: 120, light: 0.5, dark: 0.12 }));
  if (rolled) {
    const rr = Math.max(6, h * 0.07);
    for (const yy of [y + h * 0.04, y + h * 0.96]) {
      parts.push(shaded(roundRectPath(x - rr * 0.6, yy - rr, w + rr * 1.2, rr * 2, rr), mix(base, WOOD.light, 0.35), { outline, sw, angle: 90 }));
    }
  }
  return parts.join('\n');
}

/** A puffy cloud made of overlapping circles, flat bottom, optional outline. */
export function cloudPath(cx, cy, w) {
  const h = w * 0.42;
  const r1 = h * 0.55;
  const r2 = h * 0.75;
  const r3 = h * 0.5;
  const left = cx - w / 2;
  const right = cx + w / 2;
  const base = cy + h / 2;
  return `M${fmt(left + r3 * 0.6)} ${fmt(base)}A${fmt(r3 * 0.9)} ${fmt(r3 * 0.9)} 0 0 1 ${fmt(left + w * 0.22)} ${fmt(base - r3 * 1.1)}A${fmt(r2)} ${fmt(r2)} 0 0 1 ${fmt(cx + w * 0.12)} ${fmt(base - r2 * 1.25)}A${fmt(r1)} ${fmt(r1)} 0 0 1 ${fmt(right - r3 * 0.7)} ${fmt(base - r3 * 0.9)}A${fmt(r3 * 0.7)} ${fmt(r3 * 0.7)} 0 0 1 ${fmt(right - r3 * 0.5)} ${fmt(base)}Z`;
}

export function cloud(cx, cy, w, { fill = WHITE, outline, sw = 0, shade = '#dfeef3' } = {}) {
  const d = cloudPath(cx, cy, w);
  const id = uid('cl');
  const grad = verticalGradient(id, cy - w * 0.3, cy + w * 0.22, [[0, fill], [0.6, fill], [1, shade]]);
  const stroke = outline ? ` stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round"` : '';
  return `<defs>${grad}</defs><path d="${d}" fill="url(#${id})"${stroke}/>`;
}

/** An acorn: cap with crosshatch, shiny nut, little stem. */
export function acorn(cx, cy, s, { sw = 4, outline = OUTLINE.warm, angle = 0 } = {}) {
  const nut = `M${fmt(-s * 0.42)} ${fmt(-s * 0.05)}C${fmt(-s * 0.46)} ${fmt(s * 0.45)} ${fmt(-s * 0.1)} ${fmt(s * 0.7)} 0 ${fmt(s * 0.78)}C${fmt(s * 0.1)} ${fmt(s * 0.7)} ${fmt(s * 0.46)} ${fmt(s * 0.45)} ${fmt(s * 0.42)} ${fmt(-s * 0.05)}Z`;
  const cap = `M${fmt(-s * 0.52)} ${fmt(s * 0.02)}C${fmt(-s * 0.55)} ${fmt(-s * 0.42)} ${fmt(s * 0.55)} ${fmt(-s * 0.42)} ${fmt(s * 0.52)} ${fmt(s * 0.02)}Q0 ${fmt(s * 0.16)} ${fmt(-s * 0.52)} ${fmt(s * 0.02)}Z`;
  const id = uid('ac');
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)})">
${shadedRound(nut, WOOD.orange, { outline, sw, light: 0.4, dark: 0.35 })}
${gloss(`M${fmt(-s * 0.24)} ${fmt(s * 0.18)}Q${fmt(-s * 0.24)} ${fmt(s * 0.42)} ${fmt(-s * 0.1)} ${fmt(s * 0.55)}`, { width: sw * 0.9, opacity: 0.6 })}
<path d="M${fmt(0)} ${fmt(-s * 0.3)}Q${fmt(s * 0.05)} ${fmt(-s * 0.5)} ${fmt(s * 0.16)} ${fmt(-s * 0.56)}" fill="none" stroke="${WOOD.dark}" stroke-width="${fmt(sw * 1.3)}" stroke-linecap="round"/>
${shaded(cap, WOOD.mid, { outline, sw, angle: 100, light: 0.3, dark: 0.25 })}
<defs><clipPath id="${id}"><path d="${cap}"/></clipPath></defs>
<g clip-path="url(#${id})" stroke="${WOOD.dark}" stroke-width="${fmt(sw * 0.5)}" opacity="0.7">
${[-3, -2, -1, 0, 1, 2, 3].map((i) => `<path d="M${fmt(i * s * 0.16 - s * 0.3)} ${fmt(-s * 0.4)}l${fmt(s * 0.6)} ${fmt(s * 0.6)}M${fmt(i * s * 0.16 + s * 0.3)} ${fmt(-s * 0.4)}l${fmt(-s * 0.6)} ${fmt(s * 0.6)}"/>`).join('')}
</g></g>`;
}

/** A gold coin with a rim and an embossed mark (a small spruce). */
export function coin(cx, cy, r, { sw = 4, outline = OUTLINE.warm, mark = true } = {}) {
  const parts = [shadedRound(ellipsePath(cx, cy, r, r), GOLD.mid, { outline, sw, light: 0.5, dark: 0.3 })];
  parts.push(`<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r * 0.74)}" fill="${GOLD.bright}" stroke="${darken(GOLD.mid, 0.35)}" stroke-width="${fmt(Math.max(1.5, sw * 0.55))}"/>`);
  if (mark) {
    parts.push(`<path d="M${fmt(cx)} ${fmt(cy - r * 0.48)}L${fmt(cx + r * 0.3)} ${fmt(cy + r * 0.05)}H${fmt(cx + r * 0.12)}L${fmt(cx + r * 0.36)} ${fmt(cy + r * 0.35)}H${fmt(cx - r * 0.36)}L${fmt(cx - r * 0.12)} ${fmt(cy + r * 0.05)}H${fmt(cx - r * 0.3)}Z" fill="${darken(GOLD.mid, 0.2)}"/>`);
  }
  parts.push(gloss(`M${fmt(cx - r * 0.55)} ${fmt(cy - r * 0.15)}A${fmt(r * 0.6)} ${fmt(r * 0.6)} 0 0 1 ${fmt(cx - r * 0.15)} ${fmt(cy - r * 0.58)}`, { width: Math.max(2, sw * 0.8), opacity: 0.75 }));
  return parts.join('\n');
}

/** A faceted crystal shard (hexagonal prism with a pointed top), lit from the left. */
export function crystal(cx, bottom, w, h, { base = '#68bcaf', sw = 4, outline = OUTLINE.warm, angle = 0 } = {}) {
  const top = -h;
  const shoulder = -h * 0.72;
  const outlineD = `M0 ${fmt(top)}L${fmt(w / 2)} ${fmt(shoulder)}L${fmt(w * 0.42)} 0H${fmt(-w * 0.42)}L${fmt(-w / 2)} ${fmt(shoulder)}Z`;
  return `<g transform="translate(${fmt(cx)} ${fmt(bottom)}) rotate(${fmt(angle)})">
<path d="${outlineD}" fill="${base}"/>
<path d="M0 ${fmt(top)}L${fmt(-w / 2)} ${fmt(shoulder)}L${fmt(-w * 0.42)} 0H${fmt(-w * 0.08)}L${fmt(-w * 0.1)} ${fmt(shoulder)}Z" fill="${lighten(base, 0.45)}"/>
<path d="M0 ${fmt(top)}L${fmt(w / 2)} ${fmt(shoulder)}L${fmt(w * 0.42)} 0H${fmt(w * 0.16)}L${fmt(w * 0.14)} ${fmt(shoulder)}Z" fill="${darken(base, 0.25)}"/>
<path d="M0 ${fmt(top)}L${fmt(-w * 0.1)} ${fmt(shoulder)}L${fmt(w * 0.14)} ${fmt(shoulder)}Z" fill="${lighten(base, 0.7)}"/>
<path d="${outlineD}" fill="none" stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round"/>
${gloss(`M${fmt(-w * 0.3)} ${fmt(shoulder + h * 0.1)}V${fmt(-h * 0.18)}`, { width: Math.max(1.5, sw * 0.7), opacity: 0.8 })}
</g>`;
}

/** A toadstool mushroom: domed cap with spots on a pale stalk. */
export function mushroom(cx, bottom, s, { cap = '#de5a43', sw = 4, outline = OUTLINE.warm, angle = 0 } = {}) {
  const stalk = `M${fmt(-s * 0.17)} ${fmt(-s * 0.5)}Q${fmt(-s * 0.2)} ${fmt(-s * 0.1)} ${fmt(-s * 0.25)} 0H${fmt(s * 0.25)}Q${fmt(s * 0.2)} ${fmt(-s * 0.1)} ${fmt(s * 0.17)} ${fmt(-s * 0.5)}Z`;
  const capD = `M${fmt(-s * 0.55)} ${fmt(-s * 0.45)}C${fmt(-s * 0.55)} ${fmt(-s * 1.05)} ${fmt(s * 0.55)} ${fmt(-s * 1.05)} ${fmt(s * 0.55)} ${fmt(-s * 0.45)}Q0 ${fmt(-s * 0.33)} ${fmt(-s * 0.55)} ${fmt(-s * 0.45)}Z`;
  const spots = [[-0.25, -0.65, 0.09], [0.12, -0.78, 0.07], [0.3, -0.55, 0.06], [-0.02, -0.52, 0.05]]
    .map(([x, y, r]) => `<ellipse cx="${fmt(x * s)}" cy="${fmt(y * s)}" rx="${fmt(r * s)}" ry="${fmt(r * s * 0.8)}" fill="${PARCHMENT.warm}"/>`).join('');
  return `<g transform="translate(${fmt(cx)} ${fmt(bottom)}) rotate(${fmt(angle)})">
${shaded(stalk, PARCHMENT.cream, { outline, sw, angle: 0, light: 0.4, dark: 0.15 })}
${shaded(capD, cap, { outline, sw, angle: 110, light: 0.25, dark: 0.25 })}
${spots}
${gloss(`M${fmt(-s * 0.4)} ${fmt(-s * 0.58)}Q${fmt(-s * 0.35)} ${fmt(-s * 0.8)} ${fmt(-s * 0.15)} ${fmt(-s * 0.88)}`, { width: sw * 0.8, opacity: 0.6 })}
</g>`;
}

/** A paper lantern with a warm glow, hung from (cx, top). */
export function lantern(cx, top, s, { sw = 4, outline = OUTLINE.warm, body = GOLD.warm } = {}) {
  const y = top + s * 0.25;
  const bodyD = `M${fmt(cx - s * 0.28)} ${fmt(y + s * 0.1)}C${fmt(cx - s * 0.5)} ${fmt(y + s * 0.3)} ${fmt(cx - s * 0.5)} ${fmt(y + s * 0.7)} ${fmt(cx - s * 0.28)} ${fmt(y + s * 0.9)}H${fmt(cx + s * 0.28)}C${fmt(cx + s * 0.5)} ${fmt(y + s * 0.7)} ${fmt(cx + s * 0.5)} ${fmt(y + s * 0.3)} ${fmt(cx + s * 0.28)} ${fmt(y + s * 0.1)}Z`;
  const ribs = [-0.18, 0, 0.18].map((f) => `<path d="M${fmt(cx + f * s)} ${fmt(y + s * 0.12)}Q${fmt(cx + f * s * 1.6)} ${fmt(y + s * 0.5)} ${fmt(cx + f * s)} ${fmt(y + s * 0.88)}" fill="none" stroke="${darken(body, 0.3)}" stroke-width="${fmt(sw * 0.5)}"/>`).join('');
  return `<path d="M${fmt(cx)} ${fmt(top)}V${fmt(y + s * 0.05)}" stroke="${outline}" stroke-width="${fmt(sw * 0.6)}"/>
${shadedRound(bodyD, body, { outline, sw, light: 0.6, dark: 0.25 })}${ribs}
${shaded(roundRectPath(cx - s * 0.22, y, s * 0.44, s * 0.13, s * 0.04), WOOD.dark, { outline, sw: sw * 0.8 })}
${shaded(roundRectPath(cx - s * 0.22, y + s * 0.86, s * 0.44, s * 0.13, s * 0.04), WOOD.dark, { outline, sw: sw * 0.8 })}
<path d="M${fmt(cx)} ${fmt(y + s * 0.99)}V${fmt(y + s * 1.2)}" stroke="${WOOD.orange}" stroke-width="${fmt(sw * 0.9)}" stroke-linecap="round"/>`;
}
