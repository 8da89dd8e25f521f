// The typeface of every word drawn in the artwork (Debian fonts-noto-cjk). Pictures name it and
// the renderer loads it, so it is named here, below both.
export const FONT_FAMILY = 'Noto Sans CJK TC';
