// The activity home page: title scene, stage characters and decorations, game cards, logos.
import { smallPictures } from './small.mjs';
import { cardPictures } from './cards.mjs';

export default {
  name: 'home',
  pictures: [...smallPictures, ...cardPictures],
  atlases: [],
  extras: [],
};
