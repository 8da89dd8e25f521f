// Checks the question bank before the content is built. The bank is edited by hand, so every
// problem is reported with its set and question id, all at once, and the build stops.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { GAMES } from '../src/games.mjs';

export const BANK_FILE = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  '../data/question-bank.json',
);

/** The game of each set, in the order the bank keeps them: set n is the set the game list numbers n. */
export const SET_GAMES = (() => {
  const names = [];
  for (const { name, questionSet } of GAMES) {
    if (names[questionSet - 1] !== undefined) throw new Error(`question set ${questionSet} is given to two games`);
    names[questionSet - 1] = name;
  }
  if (names.length !== GAMES.length || names.includes(undefined)) {
    throw new Error(`the game list must number its question sets 1 to ${GAMES.length}`);
  }
  return names;
})();
export const QUESTIONS_PER_SET = 20;
const OPTION_PREFIXES = ['A.', 'B.', 'C.', 'D.'];
const QUESTION_FIELDS = ['id', 'type', 'text', 'options', 'answer'];
const SET_FIELDS = ['set', 'game', 'questions'];
// A right option that stands out by its length gives the answer away.
const MAX_RIGHT_OPTION_LEAD = 3;
// Option lists the campaign sheet gives word for word ("set/id"): their lengths are not ours to even out.
const GIVEN_OPTION_LISTS = new Set(['1/3', '1/16', '2/5', '3/18', '4/17', '5/17']);

const isObject = (v) => typeof v === 'object' && v !== null && !Array.isArray(v);
const isFilled = (v) => typeof v === 'string' && v.trim() !== '';
// The game shows texts through bracket markup, so a stray bracket would be read as a tag.
const hasMarkup = (v) => typeof v === 'string' && /[[\]]/.test(v);

function unknownFields(record, known) {
  return Object.keys(record).filter((key) => !known.includes(key));
}

// Counts characters, not UTF-16 units, so that every Chinese character weighs one.
const optionLength = (option, prefix) => [...option.slice(prefix.length).trim()].length;

function rightOptionLeadProblem(options, answer) {
  const lengths = options.map((option, i) => optionLength(option, OPTION_PREFIXES[i]));
  const right = answer - 1;
  const longestWrong = Math.max(...lengths.filter((_, i) => i !== right));
  const lead = lengths[right] - longestWrong;
  if (lead <= MAX_RIGHT_OPTION_LEAD) return null;
  const letter = OPTION_PREFIXES[right][0];
  return (
    `the right option ${letter} is ${lead} characters longer than every wrong one ` +
    `(at most ${MAX_RIGHT_OPTION_LEAD}): shorten it or lengthen a wrong one`
  );
}

function questionProblems(q, where, givenOptions) {
  const problems = [];
  const report = (what) => problems.push(`${where}: ${what}`);
  for (const key of unknownFields(q, QUESTION_FIELDS)) report(`unknown field "${key}"`);

  if (!isFilled(q.type)) report('"type" must be a non-empty text');
  if (!isFilled(q.text)) report('"text" must be a non-empty text');
  else if (hasMarkup(q.text)) report('"text" must not contain "[" or "]"');

  let optionsSound = false;
  if (!Array.isArray(q.options) || q.options.length !== OPTION_PREFIXES.length) {
    report(`"options" must be a list of exactly ${OPTION_PREFIXES.length} texts`);
  } else {
    const seen = new Map();
    optionsSound = true;
    q.options.forEach((option, i) => {
      const prefix = OPTION_PREFIXES[i];
      const n = i + 1;
      if (typeof option !== 'string' || !option.startsWith(prefix)) {
        report(`option ${n} must start with "${prefix}"`);
        optionsSound = false;
        return;
      }
      const body = option.slice(prefix.length).trim();
      if (body === '') report(`option ${n} has nothing after "${prefix}"`);
      if (hasMarkup(option)) report(`option ${n} must not contain "[" or "]"`);
      if (body !== '' && seen.has(body)) report(`options ${seen.get(body)} and ${n} are the same`);
      seen.set(body, n);
    });
  }

  if (!Number.isInteger(q.answer) || q.answer < 1 || q.answer > OPTION_PREFIXES.length) {
    report(`"answer" must be a whole number from 1 (A) to ${OPTION_PREFIXES.length} (D)`);
  } else if (optionsSound && !givenOptions) {
    const lead = rightOptionLeadProblem(q.options, q.answer);
    if (lead) report(lead);
  }
  return problems;
}

function setProblems(entry, index) {
  const setNo = index + 1;
  const where = `set ${setNo}`;
  if (!isObject(entry)) return [`${where}: must be an object with "set", "game" and "questions"`];
  const problems = [];
  for (const key of unknownFields(entry, SET_FIELDS)) problems.push(`${where}: unknown field "${key}"`);
  if (entry.set !== setNo) problems.push(`${where}: "set" must be ${setNo}, found ${JSON.stringify(entry.set)}`);
  const game = SET_GAMES[index];
  if (entry.game !== game) {
    problems.push(`${where}: "game" must be "${game}", found ${JSON.stringify(entry.game)}`);
  }
  if (!Array.isArray(entry.questions)) return [...problems, `${where}: "questions" must be a list`];
  if (entry.questions.length !== QUESTIONS_PER_SET) {
    problems.push(`${where}: must have ${QUESTIONS_PER_SET} questions, found ${entry.questions.length}`);
  }

  const seenIds = new Set();
  entry.questions.forEach((q, i) => {
    const validId = isObject(q) && Number.isInteger(q.id) && q.id >= 1 && q.id <= QUESTIONS_PER_SET;
    // A question without a usable id is named by its place in the list instead.
    const qWhere = validId ? `${where}, id ${q.id}` : `${where}, question #${i + 1}`;
    if (!isObject(q)) {
      problems.push(`${qWhere}: must be an object`);
      return;
    }
    if (!validId) {
      problems.push(`${qWhere}: "id" must be a whole number from 1 to ${QUESTIONS_PER_SET}`);
    } else if (seenIds.has(q.id)) {
      problems.push(`${qWhere}: id is used twice in this set`);
    } else {
      seenIds.add(q.id);
    }
    const givenOptions = validId && GIVEN_OPTION_LISTS.has(`${setNo}/${q.id}`);
    problems.push(...questionProblems(q, qWhere, givenOptions));
  });
  return problems;
}

/** Lists every problem of a parsed bank; an empty list means the bank is sound. */
export function questionBankProblems(bank) {
  if (!isObject(bank) || !Array.isArray(bank.sets)) return ['the bank must be an object with a list "sets"'];
  const problems = [];
  for (const key of unknownFields(bank, ['sets'])) problems.push(`unknown field "${key}"`);
  if (bank.sets.length !== SET_GAMES.length) {
    problems.push(`must have ${SET_GAMES.length} sets, found ${bank.sets.length}`);
  }
  bank.sets.forEach((entry, i) => problems.push(...setProblems(entry, i)));
  return problems;
}

/** Reads, checks and returns the bank; throws naming every problem found. */
export function loadQuestionBank(file = BANK_FILE) {
  let bank;
  try {
    bank = JSON.parse(readFileSync(file, 'utf8'));
  } catch (err) {
    throw new Error(`question bank ${file} cannot be read: ${err.message}`);
  }
  const problems = questionBankProblems(bank);
  if (problems.length > 0) {
    const count = problems.length === 1 ? '1 problem' : `${problems.length} problems`;
    throw new Error(`question bank ${file} has ${count}:\n  ${problems.join('\n  ')}`);
  }
  return bank;
}

/** The build's check: throws, so the build fails, when the bank is not sound. */
export function validateQuestionBank(file) {
  loadQuestionBank(file);
}
