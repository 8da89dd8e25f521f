import { describe, expect, it } from 'vitest';
import {
  loadQuestionBank,
  questionBankProblems,
  type QuestionBank,
} from '../../tools/questions.mjs';
import { questionSetOf } from '../../src/framework/rules/questions';
import { GAME_NAMES } from '../../src/games.mjs';

const bank = loadQuestionBank();
// The campaign sheet's 100 questions, whose content the first checks below pin; the set of a game
// added later answers to the bank's rules only.
const campaignSets = bank.sets.slice(0, 5);
const LETTERS = ['A', 'B', 'C', 'D'];

function record(set: number, id: number) {
  const found = bank.sets[set - 1].questions.find((q) => q.id === id);
  if (!found) throw new Error(`no record ${set}/${id}`);
  return found;
}

describe('question bank content', () => {
  it("holds the campaign's sets, one per game, with their categories", () => {
    const expected = [
      { game: 'squirrel', types: { 稅收用途: 20 } },
      {
        game: 'sort',
        types: {
          地方稅: 6,
          '地方稅-土地增值稅': 1,
          '地方稅-契稅': 1,
          '地方稅-印花稅': 1,
          '地方稅-娛樂稅': 1,
          國稅: 6,
          國稅與地方稅: 2,
          稅捐稽徵法: 2,
        },
      },
      { game: 'catch', types: { 雲端發票: 20 } },
      {
        game: 'flip',
        types: {
          使用牌照稅: 4,
          房屋稅: 4,
          地價稅: 4,
          繳稅管道: 4,
          稅捐稽徵法: 2,
          綜合所得稅: 1,
          營利事業所得稅: 1,
        },
      },
      { game: 'quiz', types: { 納保: 10, 地價稅: 3, 房屋稅: 3, 民法成年: 1, 誠實納稅: 3 } },
    ];
    const actual = campaignSets.map((s) => {
      const types: Record<string, number> = {};
      for (const q of s.questions) types[q.type] = (types[q.type] ?? 0) + 1;
      return { game: s.game, types };
    });
    expect(actual).toEqual(expected);
  });

  it('spreads the right answers over the letters as the campaign sheet does', () => {
    const totals: Record<string, number> = { A: 0, B: 0, C: 0, D: 0 };
    for (const s of campaignSets) for (const q of s.questions) totals[LETTERS[q.answer - 1]] += 1;
    expect(totals).toEqual({ A: 27, B: 22, C: 21, D: 30 });
  });

  it.each([
    [1, 3, ['A.促進社會發展', 'B.提升生活品質', 'C.提升公共服務品質', 'D.以上皆是'], 4],
    [1, 16, ['A.降低個人財富', 'B.保障個人投資收益', 'C.保障私人企業獲取最大利益', 'D.取之於民，用之於民'], 4],
    [2, 5, ['A.①③⑤', 'B.①②④⑤', 'C.①④⑤', 'D.①③④⑤'], 4],
    [3, 18, ['A.將發票存入雲端發票載具', 'B.將發票寄到家裡', 'C.將發票送給店家', 'D.將發票作廢'], 1],
    [4, 17, ['A.1日', 'B.2日', 'C.3日', 'D.10日'], 3],
    [5, 17, ['A.16歲', 'B.18歲', 'C.20歲', 'D.22歲'], 2],
  ])('set %i, id %i keeps its given options', (set, id, options, answer) => {
    const q = record(set, id);
    expect(q.options).toEqual(options);
    expect(q.answer).toBe(answer);
  });

  it('offers "以上皆是" only as option D, and not always as the right one', () => {
    const offering = bank.sets.flatMap((s) =>
      s.questions
        .filter((q) => q.options.some((o) => o.endsWith('以上皆是')))
        .map((q) => ({ set: s.set, q })),
    );
    const misplaced = offering.filter(({ q }) => !q.options[3].endsWith('以上皆是'));
    expect(misplaced.map(({ set, q }) => `set ${set}, id ${q.id}`)).toEqual([]);
    const right = offering.filter(({ q }) => q.answer === 4).length;
    expect(right).toBeGreaterThan(0);
    expect(right).toBeLessThan(offering.length);
  });

  it('makes the right option the single longest no more often than chance would', () => {
    const length = (option: string) => [...option.slice(2)].length;
    const longest = bank.sets.flatMap((s) =>
      s.questions.filter((q) => {
        const right = length(q.options[q.answer - 1]);
        return q.options.every((o, i) => i === q.answer - 1 || length(o) < right);
      }),
    );
    // One time in four, as four options would give: 25 of the campaign's 100.
    const questions = bank.sets.flatMap((s) => s.questions).length;
    expect(longest.length).toBeLessThanOrEqual(questions / 4);
  });
});

describe("a game's question set", () => {
  it.each(GAME_NAMES.map((game) => [game]))('for %s is the set the bank names for it', (game) => {
    const own = bank.sets.find((s) => s.game === game);
    expect(questionSetOf(game).map((q) => [q.id, q.type, q.text])).toEqual(own?.questions.map((q) => [q.id, q.type, q.text]));
    expect(questionSetOf(game)).toHaveLength(20);
  });

  it('is empty for a name the bank has no set for', () => {
    expect(questionSetOf('snake')).toEqual([]);
  });
});

describe('question bank check', () => {
  type Break = (b: QuestionBank) => void;
  const q = (b: QuestionBank, set: number, id: number) => {
    const found = b.sets[set - 1].questions.find((r) => r.id === id);
    if (!found) throw new Error(`no record ${set}/${id}`);
    return found;
  };

  it.each<[string, Break, RegExp]>([
    ['sets out of order', (b) => b.sets.reverse(), new RegExp(`^set 1: "set" must be 1, found ${bank.sets.length}$`)],
    ['a game renamed', (b) => Object.assign(b.sets[2], { game: 'catcher' }), /^set 3: "game" must be "catch"/],
    ['a question missing', (b) => b.sets[3].questions.pop(), /^set 4: must have 20 questions, found 19$/],
    ['an id used twice', (b) => (q(b, 2, 7).id = 6), /^set 2, id 6: id is used twice/],
    ['an id out of range', (b) => (q(b, 1, 20).id = 21), /^set 1, question #20: "id"/],
    ['an empty category', (b) => (q(b, 5, 1).type = ' '), /^set 5, id 1: "type"/],
    ['markup in a text', (b) => (q(b, 1, 2).text = '[b]稅收[/b]'), /^set 1, id 2: "text" must not contain/],
    ['markup in an option', (b) => (q(b, 1, 2).options[0] = 'A.[color=red]稅收'), /^set 1, id 2: option 1 must not/],
    ['three options', (b) => q(b, 3, 4).options.pop(), /^set 3, id 4: "options" must be a list of exactly 4/],
    ['letters swapped', (b) => q(b, 4, 9).options.reverse(), /^set 4, id 9: option 1 must start with "A\."/],
    ['full-width letter', (b) => (q(b, 4, 9).options[1] = 'Ｂ．5月'), /^set 4, id 9: option 2 must start with "B\."/],
    ['nothing after the letter', (b) => (q(b, 2, 3).options[2] = 'C. '), /^set 2, id 3: option 3 has nothing/],
    ['two equal options', (b) => (q(b, 2, 3).options[3] = 'D.使用牌照稅'), /^set 2, id 3: options 1 and 4 are the same$/],
    ['answer 0', (b) => (q(b, 5, 20).answer = 0), /^set 5, id 20: "answer"/],
    ['answer 5', (b) => (q(b, 5, 20).answer = 5), /^set 5, id 20: "answer"/],
    ['answer as a text', (b) => Object.assign(q(b, 5, 20), { answer: '1' }), /^set 5, id 20: "answer"/],
    ['a misspelt field', (b) => Object.assign(q(b, 5, 20), { anwser: 1 }), /^set 5, id 20: unknown field "anwser"$/],
  ])('names the place of %s', (_name, breakIt, message) => {
    const broken: QuestionBank = structuredClone(bank);
    breakIt(broken);
    const problems = questionBankProblems(broken);
    expect(problems).toContainEqual(expect.stringMatching(message));
  });

  describe('a right option longer than every wrong one', () => {
    const withOptions = (set: number, id: number, options: string[], answer: number) => {
      const broken: QuestionBank = structuredClone(bank);
      Object.assign(q(broken, set, id), { options, answer });
      return questionBankProblems(broken);
    };
    const lead = /the right option [A-D] is \d+ characters longer than every wrong one/;
    const refusal = (where: string, letter: string, by: number) =>
      `${where}: the right option ${letter} is ${by} characters longer than every wrong one ` +
      '(at most 3): shorten it or lengthen a wrong one';

    it.each<[string, string[], number, string[]]>([
      ['by 3, accepted', ['A.縣市地方稅稽徵機關', 'B.國稅局', 'C.中央銀行', 'D.財政部關務署'], 1, []],
      [
        'by 4, refused',
        ['A.各縣市地方稅稽徵機關', 'B.國稅局', 'C.中央銀行', 'D.財政部關務署'],
        1,
        [refusal('set 2, id 6', 'A', 4)],
      ],
      [
        'by 4 over some wrong ones, not over the longest',
        ['A.國稅局', 'B.各縣市地方稅稽徵機關', 'C.中央銀行', 'D.財政部各地區國稅局'],
        2,
        [],
      ],
      ['the shortest, whatever the others', ['A.國稅局', 'B.縣市', 'C.財政部各地區國稅局及分局', 'D.中央銀行'], 2, []],
    ])('%s', (_name, options, answer, expected) => {
      expect(withOptions(2, 6, options, answer).filter((p) => lead.test(p))).toEqual(expected);
    });

    it('lets a list the campaign gives word for word stand, and no other', () => {
      const given = record(3, 18);
      expect(withOptions(3, 18, given.options, given.answer)).toEqual([]);
      expect(withOptions(3, 17, given.options, given.answer)).toEqual([refusal('set 3, id 17', 'A', 4)]);
    });
  });

  it('accepts the shipped bank and rejects a bank without sets', () => {
    expect(questionBankProblems(bank)).toEqual([]);
    expect(questionBankProblems({ sets: [] })).toEqual([`must have ${GAME_NAMES.length} sets, found 0`]);
  });
});
