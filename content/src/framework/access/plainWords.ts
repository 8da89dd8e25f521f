/** Bracket markup such as [b], [color=#fff] and [/stroke]. */
const MARKUP = /\[\/?[a-z]+(=[^\]]*)?\]/gi;

/**
 * The words of a drawn text as a screen reader should get them: markup left out, the line
 * breaks `wrapText` put between Chinese characters joined again, runs of spaces made one.
 */
export function plainWords(text: string): string {
  return text
    .replace(MARKUP, '')
    .replace(/([A-Za-z0-9])\s*\n\s*(?=[A-Za-z0-9])/g, '$1 ')
    .replace(/\s*\n\s*/g, '')
    .replace(/\s+/g, ' ')
    .trim();
}
