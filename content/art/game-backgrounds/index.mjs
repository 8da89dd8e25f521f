// The game pages' background pictures, shown behind each game's transparent canvas: each game's
// art folder draws its own (`backdrop()` of its backdrop.mjs), saved where the game list says.
import { svgDoc } from '../lib/svg.mjs';
import { W, H } from '../lib/backdrop.mjs';
import { GAMES } from '../../src/games.mjs';

const pictures = await Promise.all(
  GAMES.map(async (game) => {
    const { backdrop } = await import(`../${game.name}/backdrop.mjs`);
    return {
      path: `assets/game-assets/${game.backdrop.picture}`,
      width: W,
      height: H,
      svg: () => svgDoc(W, H, backdrop()),
    };
  }),
);

export default { name: 'game-backgrounds', pictures, atlases: [], extras: [] };
