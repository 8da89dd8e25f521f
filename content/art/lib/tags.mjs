// The verdict tags shown after a choice: 正確 with a circle, 錯誤 with a cross, in white with a
// dark outline over a plaque that each game draws in its own look.
import { OUTLINE, WHITE } from './palette.mjs';
import { outlinedText } from './svg.mjs';

/** The mark at the left and the word beside it over `plaque` (markup filling the tag, h high). */
export function verdictTag(right, plaque, h = 72, { ink = OUTLINE.deep } = {}) {
  const mx = 50;
  const my = h / 2;
  const mark = right
    ? `<circle cx="${mx}" cy="${my}" r="17" fill="none" stroke="${ink}" stroke-width="13"/><circle cx="${mx}" cy="${my}" r="17" fill="none" stroke="${WHITE}" stroke-width="7"/>`
    : `<path d="M${mx - 15} ${my - 15}L${mx + 15} ${my + 15}M${mx + 15} ${my - 15}L${mx - 15} ${my + 15}" stroke="${ink}" stroke-width="14" stroke-linecap="round"/>
<path d="M${mx - 15} ${my - 15}L${mx + 15} ${my + 15}M${mx + 15} ${my - 15}L${mx - 15} ${my + 15}" stroke="${WHITE}" stroke-width="7" stroke-linecap="round"/>`;
  return `${plaque}
${mark}
${outlinedText(134, h / 2 + 14, right ? '正確' : '錯誤', { size: 40, strokeWidth: 9, stroke: ink, spacing: 4 })}`;
}
