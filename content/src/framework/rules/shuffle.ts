import { randomInt, type RandomSource } from './random';

/** Fisher–Yates from the end; shuffles `list` itself and returns it. */
export function shuffleInPlace<T>(list: T[], random: RandomSource = Math.random): T[] {
  for (let k = list.length - 1; k >= 1; k--) {
    const j = randomInt(0, k, random);
    const picked = list[j];
    list[j] = list[k];
    list[k] = picked;
  }
  return list;
}
