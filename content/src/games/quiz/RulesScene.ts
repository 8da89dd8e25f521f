import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import type { GameContext } from '../../framework/GameContext';
import type { GameProfile } from '../../framework/GameProfile';
import { SceneFlow } from '../../framework/SceneFlow';
import { SceneKey } from '../../framework/SceneKeys';
import { addMarkupText } from '../../framework/widgets/markupText';
import { addNineSlicePicture } from '../../framework/widgets/nineSlicePicture';
import { wrapText } from '../../framework/widgets/wrapText';
import { addBackdrop, addButton, addTitle, BUTTON_LABEL_COLOR, GOLD_BUTTON } from './look';
import { TabBar } from './TabBar';

const TITLE = { y: 139, text: '遊戲說明' };
const BOX = { frame: 'ns_10' satisfies FrameOf<'quiz'>, width: 550, height: 340, inset: 80 };
/** Inside a rule box, relative to its centre; pictures sit a little left of the canvas centre. */
const TAG = { x: 340, dy: -120 };
const TEXT = { dy: -70, size: 38, color: '#fff', wrap: 500 };
const PICTURE = { x: 340, dy: 80 };
const RULES: ReadonlyArray<{ y: number; tag: FrameOf<'quiz'>; picture: FrameOf<'quiz'>; text: string }> = [
  { y: 374, tag: 'intro_tag_1', picture: 'intro_2', text: '通過試煉回答6題租稅問題，每答對1題可獲得100金幣。' },
  { y: 744, tag: 'intro_tag_2', picture: 'intro_1', text: '使用100金幣可於魔法殿堂隨機召喚1個祕寶獲得積分。' },
];
const START = { y: 1006, labelSize: 44, label: '開始挑戰' };
const VERSION = { y: 1250, size: 20, alpha: 0.3 };

/** The rules screen: two rule boxes and "開始挑戰", which starts the trials. */
export class RulesScene extends Phaser.Scene {
  constructor(
    private readonly context: GameContext,
    private readonly profile: GameProfile,
  ) {
    super({ key: SceneKey.Menu });
  }

  create(): void {
    const { layout } = this.profile;
    addBackdrop(this);
    new TabBar(this);
    addTitle(this, TITLE.y, TITLE.text);
    for (const rule of RULES) this.addRuleBox(rule);
    const start = addButton(this, layout.cX, START.y, GOLD_BUTTON, START.labelSize, BUTTON_LABEL_COLOR, START.label).onClick(
      () => new SceneFlow(this).start([SceneKey.Hud, SceneKey.Main, SceneKey.Quiz]),
    );
    this.context.keys.declare(this, { targets: () => [start], autofocus: true });
    this.add
      .text(layout.cX, VERSION.y, String(this.game.config.gameVersion), {
        fontFamily: layout.font.mono,
        fontSize: `${VERSION.size}px`,
        color: '#fff',
      })
      .setOrigin(0.5)
      .setAlpha(VERSION.alpha);
  }

  private addRuleBox(rule: (typeof RULES)[number]): void {
    const { layout } = this.profile;
    const { frame, width, height, inset } = BOX;
    addNineSlicePicture(this, layout.cX, rule.y, ATLAS_KEY, frame, width, height, inset, inset, inset, inset);
    this.add.image(TAG.x, rule.y + TAG.dy, ATLAS_KEY, rule.tag);
    const style = { fontFamily: layout.font.tw, fontSize: `${TEXT.size}px` };
    const wrapped = wrapText(this, rule.text, TEXT.wrap, style);
    addMarkupText(this, layout.cX, rule.y + TEXT.dy, `[b]${wrapped}[/b]`, {
      ...style,
      color: TEXT.color,
      align: 'center',
    }).setOrigin(0.5, 0);
    this.add.image(PICTURE.x, rule.y + PICTURE.dy, ATLAS_KEY, rule.picture);
  }
}
