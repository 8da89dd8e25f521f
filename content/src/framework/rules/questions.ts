import bankFile from '../../../data/question-bank.json';

/** One multiple-choice question; `answer` is the 1-based position of the right option. */
export interface Question {
  type: string;
  id: number;
  answer: number;
  text: string;
  options: readonly string[];
}

interface QuestionBank {
  sets: ReadonlyArray<{ set: number; game: string; questions: readonly Question[] }>;
}

// The build validates the bank's shape before bundling it, so it is trusted here.
const bank = bankFile as unknown as QuestionBank;

const setCache = new Map<string, readonly Question[]>();

/** The records of the game's own set of the bank, found by the game's name; empty if it has none. */
export function questionSetOf(game: string): readonly Question[] {
  let records = setCache.get(game);
  if (records === undefined) {
    const found = bank.sets.find((entry) => entry.game === game);
    records = Object.freeze(
      (found?.questions ?? []).map((q) =>
        Object.freeze({ type: q.type, id: q.id, answer: q.answer, text: q.text, options: Object.freeze([...q.options]) }),
      ),
    );
    setCache.set(game, records);
  }
  return records;
}

/** Whether the option at 0-based position `index0` is the right one. */
export function isRightChoice(question: Question, index0: number): boolean {
  return question.answer === index0 + 1;
}
