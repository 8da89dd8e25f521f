/** Measures the width in pixels of text as it will be shown (markup removed). */
export type TextMeasure = (visibleText: string) => number;

// Only bold and colour tags take part in wrapping; "[stroke]" and the rest count as text.
const TAG_SPLIT = /(\[\/?b\]|\[color(?:=[^\]]*)?\]|\[\/color\])/i;
const CLOSING_TAG = /^\[\//;
// One ideograph, an unbreakable run of ASCII letters and digits, or any other single character.
const TOKEN = /[\u4e00-\u9fa5]|[A-Za-z0-9]+|[\s\S]/gu;

interface OpenTag {
  opening: string;
  closing: string;
}

function closingFormOf(opening: string): string {
  const name = opening.slice(1, -1).split('=')[0] ?? '';
  return `[/${name}]`;
}

/**
 * Inserts "\n" so that, as measured, no line of more than one token is wider than `maxWidth`,
 * closing the open bold and colour tags at each break and re-opening them on the next line.
 */
export function wrapMarkup(text: string, maxWidth: number, measure: TextMeasure): string {
  const lines: string[] = [];
  const open: OpenTag[] = [];
  let line = '';
  let visible = '';

  const closeAll = (): string => open.map((tag) => tag.closing).reverse().join('');
  const finishLine = (): void => {
    lines.push(line + closeAll());
    line = open.map((tag) => tag.opening).join('');
    visible = '';
  };

  // split with a capture group puts the tags at the odd positions.
  const pieces = text.split(TAG_SPLIT);
  pieces.forEach((piece, index) => {
    if (piece === '') return;
    if (index % 2 === 1) {
      if (CLOSING_TAG.test(piece)) {
        if (open.length > 0 && open[open.length - 1]?.closing === piece) open.pop();
      } else {
        open.push({ opening: piece, closing: closingFormOf(piece) });
      }
      line += piece;
      return;
    }
    for (const token of piece.match(TOKEN) ?? []) {
      if (token === '\n') {
        finishLine();
        continue;
      }
      if (visible !== '' && measure(visible + token) > maxWidth) {
        finishLine();
      }
      line += token;
      visible += token;
    }
  });

  if (line !== '') lines.push(line + closeAll());
  return lines.join('\n');
}
