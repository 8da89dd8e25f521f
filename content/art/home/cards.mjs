// The game cards of the home page menu, one a game in the order of the game list: the card's frame
// with the stage number and title, around the scene the game's art folder draws (`cardScene` of
// its card.mjs), saved under the picture name the game list gives.
import { gameCard, W, H } from '../lib/gameCard.mjs';
import { GAMES, stageOf } from '../../src/games.mjs';

export const cardPictures = await Promise.all(
  GAMES.map(async (game) => {
    const { cardScene } = await import(`../${game.name}/card.mjs`);
    const card = { stage: `第${stageOf(game)}關`, title: game.title, scene: cardScene };
    return { path: `assets/images/${game.card.picture}`, width: W, height: H, svg: () => gameCard(card) };
  }),
);
