import { describe, expect, it } from 'vitest';
import { wrapMarkup } from '../../src/framework/rules/wrapMarkup';

// Every character 10 px wide, counted by code point.
const measure = (visible: string): number => [...visible].length * 10;

describe('wrapMarkup', () => {
  it.each([
    ['a full-width comma after seven ideographs starts the next line', '一二三四五六七，八九', 70,
      '一二三四五六七\n，八九'],
    ['a run of ASCII letters and digits is never split', 'Tax2024refundABCDEF', 50, 'Tax2024refundABCDEF'],
    ['an over-long run stands alone on its line', '一abcdefghij二', 50, '一\nabcdefghij\n二'],
    ['a space may start a line', '一二 三', 20, '一二\n 三'],
    ['an explicit newline breaks there', '一二\n三', 100, '一二\n三'],
    ['a trailing newline gives no empty line when no tag is open', '一二\n', 100, '一二'],
    ['a trailing newline inside bold keeps the balanced empty line', '[b]一二\n', 100, '[b]一二[/b]\n[b][/b]'],
    ['a break inside colour inside bold closes innermost first and re-opens as written',
      '[b]一二[color=#ff0000]三四五六[/color]七[/b]', 40,
      '[b]一二[color=#ff0000]三四[/color][/b]\n[b][color=#ff0000]五六[/color]七[/b]'],
    ['tags are recognised without regard to case', '[COLOR=Red]一二三[/COLOR]', 20,
      '[COLOR=Red]一二[/COLOR]\n[COLOR=Red]三[/COLOR]'],
    ['a colour tag without a value is a tag', '[color]一二三', 20, '[color]一二[/color]\n[color]三[/color]'],
    ['a closing tag that does not match the open one stays and closes nothing', '[b]一[/color]二三', 20,
      '[b]一[/color]二[/b]\n[b]三[/b]'],
    ['stroke markup counts as visible text', '[stroke]一[/stroke]', 100, '[stroke]一[\n/stroke]'],
    ['ideographs outside U+4E00..U+9FA5 and ASCII letters split at the run edge', 'ab一cd', 30, 'ab一\ncd'],
    ['empty text', '', 100, ''],
  ])('%s', (_name, text, width, expected) => {
    expect(wrapMarkup(text, width, measure)).toBe(expected);
  });

  it('measures the visible text of the line without its tags', () => {
    const asked: string[] = [];
    wrapMarkup('[b]一二[color=red]三[/color][/b]', 20, (visible) => {
      asked.push(visible);
      return measure(visible);
    });
    // The first token of a line is never measured: it stays whatever its width.
    expect(asked).toEqual(['一二', '一二三']);
  });
});
