// Types of the question bank checker, for the TypeScript tests.
import type { GAME_NAMES } from '../src/games.mjs';

export interface QuestionRecord {
  id: number;
  type: string;
  text: string;
  options: [string, string, string, string];
  /** 1-based position of the right option (1 = A ... 4 = D). */
  answer: number;
}

export interface QuestionSet {
  set: number;
  game: (typeof GAME_NAMES)[number];
  questions: QuestionRecord[];
}

export interface QuestionBank {
  sets: QuestionSet[];
}

export const BANK_FILE: string;
export const SET_GAMES: readonly QuestionSet['game'][];
export const QUESTIONS_PER_SET: number;
export function questionBankProblems(bank: unknown): string[];
export function loadQuestionBank(file?: string): QuestionBank;
export function validateQuestionBank(file: string): void;
