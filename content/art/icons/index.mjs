// Program icons: the window icon the host compiles in and the desktop icon theme sizes.
import { svgDoc } from '../lib/svg.mjs';
import { emblem } from '../lib/emblem.mjs';

const emblemSvg = (px) => () => svgDoc(px, px, emblem(px), { view: [0, 0, 256, 256] });

export default {
  name: 'icons',
  pictures: [],
  atlases: [],
  extras: [
    { path: 'icons/window-32.rgba', width: 32, height: 32, svg: emblemSvg(32), format: 'rgba' },
    ...[16, 24, 32, 48, 64, 256].map((n) => ({
      path: `icons/hicolor/${n}x${n}/apps/fernway.png`,
      width: n,
      height: n,
      svg: emblemSvg(n),
      format: 'png',
    })),
  ],
};
