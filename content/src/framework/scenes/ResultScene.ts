import Phaser from 'phaser';
import { ATLAS_KEY } from '../atlas';
import type { GameContext } from '../GameContext';
import type { ProfileWith, ResultProfile } from '../GameProfile';
import { SceneKey } from '../SceneKeys';
import { scoreResult, type ResultStart } from '../rules/resultScore';
import { BoxPanel } from '../widgets/BoxPanel';
import { Button } from '../widgets/Button';
import { addMarkupText } from '../widgets/markupText';
import { addBoard, BOARD_BUTTON_LABEL_COLOR, resolveY } from './board';
import { goHome, HOME_LABEL } from './home';

const SCORE_COLOR = '#000';

/** The last screen of a play, over the frozen scenes: the outcome, the points, the way home. */
export class ResultScene extends Phaser.Scene {
  private start: ResultStart = {};

  constructor(
    private readonly context: GameContext,
    private readonly profile: ProfileWith<'result'>,
  ) {
    super({ key: SceneKey.Result });
  }

  private get result(): ResultProfile<string> {
    return this.profile.result;
  }

  init(data?: ResultStart): void {
    this.start = data ?? {};
  }

  create(): void {
    const result = this.result;
    const { layout } = this.profile;
    const { won, points, bonusSeconds } = scoreResult(
      { wonBy: result.wonBy, timeBonus: result.timeBonus !== undefined },
      this.context.store.get('point'),
      this.start,
    );

    const board = addBoard(this, layout, result.board);
    if (result.picture) {
      const { frame, x, y } = won ? result.picture.won : result.picture.lost;
      this.add.image(x, y, ATLAS_KEY, frame);
    }
    const { heading } = result;
    if (heading.kind === 'frames') {
      this.add.image(layout.cX, board.top + heading.fromTop, ATLAS_KEY, won ? heading.won : heading.lost);
    } else {
      addMarkupText(this, heading.x, heading.y, `[b]${won ? heading.won : heading.lost}[/b]`, {
        fontFamily: layout.font.tw,
        fontSize: `${heading.size}px`,
        color: heading.color,
      }).setOrigin(0.5);
    }

    const { scoreBox } = result;
    const { inset } = scoreBox;
    new BoxPanel(this, scoreBox.x, scoreBox.y, scoreBox.width, scoreBox.height).setNineSlice(
      ATLAS_KEY,
      scoreBox.frame,
      inset,
      inset,
      inset,
      inset,
    );
    addMarkupText(this, scoreBox.x, scoreBox.y, `[b]獲得 ${points} 積分[/b]`, {
      fontFamily: layout.font.tw,
      fontSize: `${result.scoreTextSize}px`,
      color: SCORE_COLOR,
    }).setOrigin(0.5);

    if (result.timeBonus && bonusSeconds !== undefined) {
      const { size, color, aboveBox } = result.timeBonus;
      addMarkupText(this, scoreBox.x, scoreBox.y - aboveBox, `[b]剩餘${bonusSeconds}秒額外獲得${bonusSeconds}分[/b]`, {
        fontFamily: layout.font.tw,
        fontSize: `${size}px`,
        color,
      }).setOrigin(0.5);
    }

    const { button } = result;
    const home = new Button(this, layout.cX, resolveY(button.y, board))
      .setImage(ATLAS_KEY, button.frame)
      .setLabel(button.labelSize, BOARD_BUTTON_LABEL_COLOR, HOME_LABEL)
      .onClick(goHome);
    this.context.keys.declare(this, { targets: () => [home], autofocus: true });
  }
}
