import Phaser from 'phaser';
import type { GameContext } from '../GameContext';
import type { MenuProfile, MenuStep, ProfileWith } from '../GameProfile';
import { SceneFlow } from '../SceneFlow';
import { SceneKey } from '../SceneKeys';
import { Button } from '../widgets/Button';
import { addMarkupText, type MarkupText } from '../widgets/markupText';
import { wrapText } from '../widgets/wrapText';
import { addBoard, BOARD_BUTTON_LABEL_COLOR, resolveY, type PlacedBoard } from './board';
import { ATLAS_KEY } from '../atlas';

const VERSION_FROM_BOTTOM = 30;
const VERSION_DEPTH = 1000;

/** The rules screen: a board with two or three steps, the last of which starts a play. */
export class MenuScene extends Phaser.Scene {
  private board?: PlacedBoard;
  private stepIndex = 0;
  private stepObjects: Phaser.GameObjects.GameObject[] = [];
  private text?: MarkupText;
  private picture?: Phaser.GameObjects.Image;
  private scenery?: Phaser.GameObjects.TileSprite;
  private button?: Button;

  constructor(
    private readonly context: GameContext,
    private readonly profile: ProfileWith<'menu'>,
  ) {
    super({ key: SceneKey.Menu });
  }

  private get menu(): MenuProfile<string> {
    return this.profile.menu;
  }

  create(): void {
    const { layout } = this.profile;
    const menu = this.menu;
    this.stepIndex = 0;
    this.stepObjects = [];
    if (menu.scenery) {
      const { frame, width, height } = menu.scenery;
      this.scenery = this.add.tileSprite(layout.cX, layout.cY, width, height, ATLAS_KEY, frame);
    }
    this.board = addBoard(this, layout, menu.board);
    // The step's one button, so Enter alone walks from the rules to the play.
    this.context.keys.declare(this, { targets: () => (this.button ? [this.button] : []), autofocus: true });
    this.add.image(layout.cX, resolveY(menu.heading.y, this.board), ATLAS_KEY, menu.heading.frame);
    this.buildStep();
    this.add
      .text(layout.cX, layout.h - VERSION_FROM_BOTTOM, String(this.game.config.gameVersion), {
        fontFamily: layout.font.mono,
        fontSize: '20px',
        color: '#ffffff',
      })
      .setOrigin(0.5)
      .setDepth(VERSION_DEPTH);
  }

  override update(): void {
    if (this.scenery && this.menu.scenery) this.scenery.tilePositionY -= this.menu.scenery.stepY;
  }

  private get step(): MenuStep<string> {
    return this.menu.steps[this.stepIndex];
  }

  private get isLastStep(): boolean {
    return this.stepIndex === this.menu.steps.length - 1;
  }

  private textStyle(): { fontFamily: string; fontSize: string; color: string } {
    const { size, color } = this.menu.text;
    return { fontFamily: this.profile.layout.font.tw, fontSize: `${size}px`, color };
  }

  private wrapWidth(): number {
    const { wrapWidth } = this.menu;
    return typeof wrapWidth === 'number' ? wrapWidth : wrapWidth.boardShare * (this.board?.image.displayWidth ?? 0);
  }

  private buildStep(): void {
    const board = this.board as PlacedBoard;
    const { cX } = this.profile.layout;
    const step = this.step;
    const text = addMarkupText(this, cX, resolveY(this.menu.text.top, board), this.wrapped(step.text), {
      ...this.textStyle(),
      align: 'center',
    }).setOrigin(0.5, 0);
    this.text = text;
    const textBottom = text.y + text.displayHeight;
    this.stepObjects.push(text);

    if ('picture' in step) {
      const place = step.place;
      this.picture =
        'belowText' in place
          ? this.add.image(cX, textBottom + place.belowText, ATLAS_KEY, step.picture).setOrigin(0.5, 0)
          : this.add.image(cX, place.centreY, ATLAS_KEY, step.picture);
      this.stepObjects.push(this.picture);
    } else if ('legend' in step) {
      const { iconX, labelX, firstBelowText, rowGap, rows } = step.legend;
      rows.forEach((row, i) => {
        const y = textBottom + firstBelowText + i * rowGap;
        this.stepObjects.push(this.add.image(iconX, y, ATLAS_KEY, row.frame));
        this.stepObjects.push(
          addMarkupText(this, labelX, y, `[b]${row.label}[/b]`, this.textStyle()).setOrigin(0, 0.5),
        );
      });
    } else {
      const { belowText, items } = step.icons;
      for (const icon of items) {
        this.stepObjects.push(this.add.image(icon.x, textBottom + belowText, ATLAS_KEY, icon.frame).setOrigin(0.5, 0));
      }
    }
    this.stepObjects.push(this.addStepButton());
  }

  private wrapped(text: string): string {
    return `[b]${wrapText(this, text, this.wrapWidth(), { ...this.textStyle(), fontStyle: 'bold' })}[/b]`;
  }

  private addStepButton(): Button {
    const { cX } = this.profile.layout;
    const { frame, y, labelSize } = this.menu.button;
    this.button = new Button(this, cX, resolveY(y, this.board as PlacedBoard))
      .setImage(ATLAS_KEY, frame)
      .setLabel(labelSize, BOARD_BUTTON_LABEL_COLOR, this.step.button)
      .onClick(() => this.onStepButton());
    return this.button;
  }

  private onStepButton(): void {
    if (this.isLastStep) {
      new SceneFlow(this).start([SceneKey.Hud, SceneKey.Main]);
      return;
    }
    this.stepIndex += 1;
    const step = this.step;
    if (this.menu.stepChange === 'inPlace' && 'picture' in step && this.text && this.picture) {
      // The text and picture change in place; only the button is replaced.
      this.text.setText(this.wrapped(step.text));
      this.picture.setFrame(step.picture);
      if ('centreY' in step.place) this.picture.setY(step.place.centreY);
      const oldButton = this.stepObjects.pop();
      oldButton?.destroy();
      this.stepObjects.push(this.addStepButton());
      return;
    }
    for (const object of this.stepObjects) object.destroy();
    this.stepObjects = [];
    this.buildStep();
  }
}
