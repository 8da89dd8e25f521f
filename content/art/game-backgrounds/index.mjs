// The game pages' background pictures, shown behind each game's transparent canvas.
import { svgDoc } from '../lib/svg.mjs';
import { W, H } from './common.mjs';
import { catchBackground } from './catch.mjs';
import { squirrelBackground } from './squirrel.mjs';
import { quizBackground } from './quiz.mjs';
import { sortBackground } from './sort.mjs';
import { flipBackground } from './flip.mjs';

const picture = (path, body) => ({ path, width: W, height: H, svg: () => svgDoc(W, H, body()) });

export default {
  name: 'game-backgrounds',
  pictures: [
    picture('assets/game-assets/catch/game_bg.png', catchBackground),
    picture('assets/game-assets/flip/game_bg.png', flipBackground),
    picture('assets/game-assets/game_bg_1.png', squirrelBackground),
    picture('assets/game-assets/game_bg_2.png', quizBackground),
    picture('assets/game-assets/game_bg_3.png', sortBackground),
  ],
  atlases: [],
  extras: [],
};
