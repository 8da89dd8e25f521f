// The activity home page: title scene, stage characters and decorations, game cards, logos.
import { smallPictures } from './small.mjs';
import { cardPictures } from './cards.mjs';
import { scenePictures } from './scene.mjs';
import { characterPictures } from './characters.mjs';
import { decorPictures } from './decor.mjs';

export default {
  name: 'home',
  pictures: [...smallPictures, ...cardPictures, ...scenePictures, ...characterPictures, ...decorPictures],
  atlases: [],
  extras: [],
};
