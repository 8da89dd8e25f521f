// The activity home page: title scene, stage characters and decorations, game cards, logos.
import { smallPictures } from './small.mjs';

export default {
  name: 'home',
  pictures: [...smallPictures],
  atlases: [],
  extras: [],
};
