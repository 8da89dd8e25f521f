// Outlined, softly shaded shapes lit from the top left: the storybook building blocks.
import { OUTLINE, GOLD, WHITE, lighten, darken } from './palette.mjs';
import { fmt, uid, linearGradient, radialGradient, blurFilter } from './svg.mjs';

/** Rounded rectangle path data. */
export function roundRectPath(x, y, w, h, r) {
  const q = Math.min(r, w / 2, h / 2);
  return `M${fmt(x + q)} ${fmt(y)}H${fmt(x + w - q)}A${fmt(q)} ${fmt(q)} 0 0 1 ${fmt(x + w)} ${fmt(y + q)}V${fmt(y + h - q)}A${fmt(q)} ${fmt(q)} 0 0 1 ${fmt(x + w - q)} ${fmt(y + h)}H${fmt(x + q)}A${fmt(q)} ${fmt(q)} 0 0 1 ${fmt(x)} ${fmt(y + h - q)}V${fmt(y + q)}A${fmt(q)} ${fmt(q)} 0 0 1 ${fmt(x + q)} ${fmt(y)}Z`;
}

/** Ellipse path data (so that it can be shaded and outlined like any other path). */
export function ellipsePath(cx, cy, rx, ry) {
  return `M${fmt(cx - rx)} ${fmt(cy)}A${fmt(rx)} ${fmt(ry)} 0 1 0 ${fmt(cx + rx)} ${fmt(cy)}A${fmt(rx)} ${fmt(ry)} 0 1 0 ${fmt(cx - rx)} ${fmt(cy)}Z`;
}

/** Regular star path data. */
export function starPath(cx, cy, outer, inner, points = 5, rotation = -90) {
  let d = '';
  for (let i = 0; i < points * 2; i++) {
    const r = i % 2 === 0 ? outer : inner;
    const a = ((rotation + (i * 180) / points) * Math.PI) / 180;
    d += `${i === 0 ? 'M' : 'L'}${fmt(cx + r * Math.cos(a))} ${fmt(cy + r * Math.sin(a))}`;
  }
  return `${d}Z`;
}

/**
 * A path filled with its base colour shaded from a lighter top left to a darker bottom right,
 * with a warm dark outline. `light`/`dark` set how far the shading goes.
 */
export function shaded(d, base, { outline = OUTLINE.warm, sw = 4, light = 0.28, dark = 0.22, angle = 120, extra = '' } = {}) {
  const id = uid('sh');
  const grad = linearGradient(id, [
    [0, lighten(base, light)],
    [0.55, base],
    [1, darken(base, dark)],
  ], { angle });
  const stroke = sw > 0 ? ` stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"` : '';
  return `<defs>${grad}</defs><path d="${d}" fill="url(#${id})"${stroke} ${extra}/>`;
}

/** A round body lit from the top left (balls, crystal orbs, coins, fruit). */
export function shadedRound(d, base, { outline = OUTLINE.warm, sw = 4, light = 0.45, dark = 0.3 } = {}) {
  const id = uid('sr');
  const grad = radialGradient(id, [
    [0, lighten(base, light)],
    [0.6, base],
    [1, darken(base, dark)],
  ], { cx: 0.38, cy: 0.35, r: 0.72, fx: 0.3, fy: 0.28 });
  const stroke = sw > 0 ? ` stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round"` : '';
  return `<defs>${grad}</defs><path d="${d}" fill="url(#${id})"${stroke}/>`;
}

/** A glossy highlight stroke (short curved white line) near the top left of a shape. */
export function gloss(d, { width = 4, opacity = 0.7 } = {}) {
  return `<path d="${d}" fill="none" stroke="${WHITE}" stroke-width="${fmt(width)}" stroke-linecap="round" opacity="${opacity}"/>`;
}

/** Soft ground shadow under an object. */
export function softShadow(cx, cy, rx, ry, { opacity = 0.25, blur, color = OUTLINE.deep } = {}) {
  const id = uid('bl');
  const b = blur ?? Math.max(1, ry * 0.5);
  return `<defs>${blurFilter(id, b)}</defs><ellipse cx="${fmt(cx)}" cy="${fmt(cy)}" rx="${fmt(rx)}" ry="${fmt(ry)}" fill="${color}" opacity="${opacity}" filter="url(#${id})"/>`;
}

/** Soft glow around a point (magic, lanterns, crystals). */
export function glow(cx, cy, r, color, opacity = 0.6) {
  const id = uid('gw');
  return `<defs>${radialGradient(id, [[0, color, opacity], [0.45, color, opacity * 0.45], [1, color, 0]])}</defs><circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r)}" fill="url(#${id})"/>`;
}

/**
 * A pressable plaque: darker lip below, lighter top face, outline and a top highlight.
 * Returns the markup; the label (if any) is the caller's.
 */
export function plaque(x, y, w, h, { face, lip, outline = OUTLINE.warm, r = 14, depth = 8, sw = 4 } = {}) {
  const id = uid('pq');
  const faceH = h - depth;
  const grad = linearGradient(id, [[0, lighten(face, 0.3)], [0.5, face], [1, darken(face, 0.08)]], { angle: 90 });
  return `<defs>${grad}</defs>
<path d="${roundRectPath(x, y, w, h, r)}" fill="${lip ?? darken(face, 0.35)}" stroke="${outline}" stroke-width="${fmt(sw)}"/>
<path d="${roundRectPath(x, y, w, faceH, r)}" fill="url(#${id})" stroke="${outline}" stroke-width="${fmt(sw)}"/>
<path d="M${fmt(x + r)} ${fmt(y + sw + 3)}H${fmt(x + w - r)}" stroke="${WHITE}" stroke-width="${fmt(Math.max(2, sw * 0.8))}" stroke-linecap="round" opacity="0.55"/>`;
}

/** A round rivet head, gold unless told. */
export function rivet(cx, cy, r = 7, { colour = GOLD.mid, outline = OUTLINE.warm } = {}) {
  return shadedRound(ellipsePath(cx, cy, r, r), colour, { outline, sw: 2.5, light: 0.6, dark: 0.35 });
}

/** Circle badge with ring: base for small round icons. */
export function badge(cx, cy, r, { fill, ring, outline = OUTLINE.warm, sw = 4 } = {}) {
  return `${shadedRound(`M${fmt(cx - r)} ${fmt(cy)}a${fmt(r)} ${fmt(r)} 0 1 0 ${fmt(2 * r)} 0a${fmt(r)} ${fmt(r)} 0 1 0 ${fmt(-2 * r)} 0Z`, ring, { outline, sw, light: 0.35, dark: 0.25 })}
<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r * 0.8)}" fill="${fill}" stroke="${darken(ring, 0.35)}" stroke-width="${fmt(sw * 0.5)}"/>`;
}
