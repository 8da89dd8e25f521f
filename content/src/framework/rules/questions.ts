import bankFile from '../../../data/question-bank.json';

/** One multiple-choice question; `answer` is the 1-based position of the right option. */
export interface Question {
  type: string;
  id: number;
  answer: number;
  text: string;
  options: readonly string[];
}

export type QuestionSetNumber = 1 | 2 | 3 | 4 | 5;

interface QuestionBank {
  sets: ReadonlyArray<{ set: number; game: string; questions: readonly Question[] }>;
}

// The build validates the bank's shape before bundling it, so it is trusted here.
const bank = bankFile as unknown as QuestionBank;

const setCache = new Map<number, readonly Question[]>();

/** The records of one set of the bank (each game asks from its own set); empty if it is missing. */
export function questionSet(n: QuestionSetNumber): readonly Question[] {
  let records = setCache.get(n);
  if (records === undefined) {
    const found = bank.sets.find((entry) => entry.set === n);
    records = Object.freeze(
      (found?.questions ?? []).map((q) =>
        Object.freeze({ type: q.type, id: q.id, answer: q.answer, text: q.text, options: Object.freeze([...q.options]) }),
      ),
    );
    setCache.set(n, records);
  }
  return records;
}

/** Whether the option at 0-based position `index0` is the right one. */
export function isRightChoice(question: Question, index0: number): boolean {
  return question.answer === index0 + 1;
}
