// The storybook palette shared by every picture set.
export const OUTLINE = { warm: '#4a2a27', ink: '#363233', deep: '#231815' };
export const WOOD = { light: '#de8658', orange: '#dc7f42', mid: '#8a5624', dark: '#613c19', label: '#803e29' };
export const FOLIAGE = { mid: '#2f7d4f', deep: '#0d624d', bright: '#13ae67', light: '#7cc26a' };
export const PARCHMENT = { pale: '#f3f3de', warm: '#faf2eb', cream: '#f8e7c4' };
export const GOLD = { mid: '#f1bb36', warm: '#f8b82f', bright: '#fed72b' };
export const SKY = { pale: '#bfe6f0', blue: '#65a5c2', teal: '#68bcaf', night: '#673019' };
export const WHITE = '#ffffff';
/** Berries, stamps and "avoid" marks. */
export const RED = '#d9503c';

/** Mixes two #rrggbb colours; t = 0 gives a, t = 1 gives b. */
export function mix(a, b, t) {
  const pa = parseInt(a.slice(1), 16);
  const pb = parseInt(b.slice(1), 16);
  const ch = (p, s) => (p >> s) & 255;
  const out = [16, 8, 0].map((s) => Math.round(ch(pa, s) + (ch(pb, s) - ch(pa, s)) * t));
  return `#${out.map((v) => v.toString(16).padStart(2, '0')).join('')}`;
}
export const lighten = (c, t) => mix(c, '#ffffff', t);
export const darken = (c, t) => mix(c, '#1a0e0c', t);
