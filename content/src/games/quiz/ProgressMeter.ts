import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import { addMarkupText, type MarkupText } from '../../framework/widgets/markupText';
import { BOARD_PADDING, LABEL_FONT } from './hudBoards';
import { HudMeter } from './HudMeter';
import { TRIALS } from './trials';

const WIDTH = 200;
const STAR_FRAME: FrameOf<'quiz'> = 'icon_star';
const LABEL = { markup: '[b]進度:[/b]', gap: 5, color: '#fff' };
const FONT_SIZE = 32;

/** The progress board: a star, "進度:" and the trials answered out of six, plain teal digits. */
export class ProgressMeter extends HudMeter {
  readonly star: Phaser.GameObjects.Image;
  readonly label: MarkupText;

  constructor(scene: Phaser.Scene, x: number, y: number) {
    super(scene, x, y, {
      width: WIDTH,
      color: '#68bcaf',
      fontSize: FONT_SIZE,
      format: (value) => ({ text: `${value}/${TRIALS}`, fontSize: FONT_SIZE }),
    });
    const left = x - WIDTH / 2 + BOARD_PADDING;
    this.star = scene.add.image(left, y, ATLAS_KEY, STAR_FRAME).setOrigin(0, 0.5);
    this.label = addMarkupText(scene, left + this.star.width + LABEL.gap, y, LABEL.markup, {
      fontFamily: LABEL_FONT,
      fontSize: `${FONT_SIZE}px`,
      color: LABEL.color,
    }).setOrigin(0, 0.5);
  }
}
