// The five games, in the order of their question sets (set 1 belongs to the first). Their pages,
// question sets and profiles are all named from this list; the build tools read it too.
export const GAME_NAMES = /** @type {const} */ (['squirrel', 'sort', 'catch', 'flip', 'quiz']);
