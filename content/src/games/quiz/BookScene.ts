import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import type { GameContext } from '../../framework/GameContext';
import type { GameProfile } from '../../framework/GameProfile';
import { SceneKey } from '../../framework/SceneKeys';
import { goHome, HOME_LABEL } from '../../framework/scenes/home';
import { BoxPanel } from '../../framework/widgets/BoxPanel';
import { addNineSlicePicture } from '../../framework/widgets/nineSlicePicture';
import { addBoldText, addButton, addTitle, BUTTON_LABEL_COLOR, GOLD_BUTTON } from './look';
import { DrawnPrizes } from './PrizeDrawer';
import { BOOK_SLOTS } from './prizes';
import { QUIZ_STORE } from './store';

type Frame = FrameOf<'quiz'>;

const TITLE = { y: 240, won: '完成挑戰', lost: '挑戰失敗' };
const POINTS_BOX = { x: 360, y: 360, width: 480, height: 120, frame: 'ns_9' satisfies Frame, inset: 60, size: 44, color: '#000' };
const SLOT = { frame: 'ns_7' satisfies Frame, size: 184, inset: 40, xs: [150, 360, 570], ys: [560, 770] };
const TREASURE = { dy: -10, scale: 0.8 };
const NAME_TAG = { frame: 'tag_1' satisfies Frame, dy: 60, size: 22, color: '#fff' };
const HOME = { y: 1000, labelSize: 40, label: HOME_LABEL };

/**
 * "Result" of the Quiz game: the collection book over the backdrop and the boards beneath.
 * It shows the treasures in draw order, one per slot, and the points they brought.
 */
export class BookScene extends Phaser.Scene {
  constructor(
    private readonly context: GameContext,
    private readonly profile: GameProfile,
  ) {
    super({ key: SceneKey.Result });
  }

  create(): void {
    const store = this.context.storeOf(QUIZ_STORE);
    const drawn = new DrawnPrizes(this.context.entries);
    const keys = drawn.keys();
    const names = drawn.names();
    addTitle(this, TITLE.y, keys.length > 0 ? TITLE.won : TITLE.lost);

    const box = POINTS_BOX;
    new BoxPanel(this, box.x, box.y, box.width, box.height).setNineSlice(
      ATLAS_KEY,
      box.frame,
      box.inset,
      box.inset,
      box.inset,
      box.inset,
    );
    addBoldText(this, box.x, box.y, `共獲得${store.get('score')}積分`, box.size, box.color);

    for (let n = 0; n < BOOK_SLOTS; n++) {
      const x = SLOT.xs[n % SLOT.xs.length];
      const y = SLOT.ys[Math.floor(n / SLOT.xs.length)];
      const { size, inset } = SLOT;
      addNineSlicePicture(this, x, y, ATLAS_KEY, SLOT.frame, size, size, inset, inset, inset, inset);
      const key = keys[n];
      if (key === undefined) continue;
      this.add.image(x, y + TREASURE.dy, ATLAS_KEY, key).setScale(TREASURE.scale);
      this.add.image(x, y + NAME_TAG.dy, ATLAS_KEY, NAME_TAG.frame);
      addBoldText(this, x, y + NAME_TAG.dy, names[n] ?? '', NAME_TAG.size, NAME_TAG.color);
    }

    const home = addButton(this, this.profile.layout.cX, HOME.y, GOLD_BUTTON, HOME.labelSize, BUTTON_LABEL_COLOR, HOME.label).onClick(
      goHome,
    );
    this.context.keys.declare(this, { targets: () => [home], autofocus: true });
  }
}
