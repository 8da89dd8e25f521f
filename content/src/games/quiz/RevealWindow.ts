import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import { BoxPanel } from '../../framework/widgets/BoxPanel';
import type { Button } from '../../framework/widgets/Button';
import { addMarkupText } from '../../framework/widgets/markupText';
import { GAME_FONTS } from '../../framework/GameLayout';
import { addBoldText, addButton, BUTTON_LABEL_COLOR, GOLD_BUTTON, TITLE_COLOR } from './look';
import type { DrawnPrize } from './PrizeDrawer';

const CANVAS = { x: 360, y: 640, width: 720, height: 1280 };
const WINDOW = { x: 360, y: 590, width: 620, height: 640, frame: 'ns_8' satisfies FrameOf<'quiz'>, inset: 36 };
const HEADING = { y: 370, size: 40, color: '#fff', complete: '完成圖鑑收藏!!', one: '魔法殿堂光芒閃爍，召喚出祕寶:' };
const POINTS = { y: 430, size: 40, color: '#fff' };
const BURST = { frame: 'effect_1' satisfies FrameOf<'quiz'>, y: 590, scale: 1.2, ms: 1000 };
const TREASURE = { y: 590, angle: 20, ms: 2000 };
const CONFIRM = { y: 790, labelSize: 32, label: '確定' };

/**
 * The window that shows a summoned treasure over the hall. A zone over the whole canvas takes
 * every press meant for the hall beneath; "確定" removes the window and the zone.
 */
export class RevealWindow {
  readonly zone: Phaser.GameObjects.Zone;
  /** "確定": while the window is open, the only thing a key can press. */
  readonly confirm: Button;
  private readonly objects: Phaser.GameObjects.GameObject[];

  constructor(
    private readonly scene: Phaser.Scene,
    prize: DrawnPrize,
    bookComplete: boolean,
    private readonly onClose: () => void,
  ) {
    this.zone = scene.add.zone(CANVAS.x, CANVAS.y, CANVAS.width, CANVAS.height).setInteractive();
    const { inset } = WINDOW;
    const panel = new BoxPanel(scene, WINDOW.x, WINDOW.y, WINDOW.width, WINDOW.height).setNineSlice(
      ATLAS_KEY,
      WINDOW.frame,
      inset,
      inset,
      inset,
      inset,
    );
    const heading = addBoldText(
      scene,
      WINDOW.x,
      HEADING.y,
      bookComplete ? HEADING.complete : HEADING.one,
      HEADING.size,
      HEADING.color,
    );
    const points = addMarkupText(
      scene,
      WINDOW.x,
      POINTS.y,
      `[b]獲得積分[color=${TITLE_COLOR}]+${prize.score}[/color][/b]`,
      { fontFamily: GAME_FONTS.tw, fontSize: `${POINTS.size}px`, color: POINTS.color },
    ).setOrigin(0.5);
    const burst = scene.add.image(WINDOW.x, BURST.y, ATLAS_KEY, BURST.frame);
    scene.tweens.add({
      targets: burst,
      scale: BURST.scale,
      duration: BURST.ms,
      ease: 'Bounce.easeIn',
      yoyo: true,
      repeat: -1,
    });
    const treasure = scene.add.image(WINDOW.x, TREASURE.y, ATLAS_KEY, prize.key).setAngle(-TREASURE.angle);
    scene.tweens.add({
      targets: treasure,
      angle: TREASURE.angle,
      duration: TREASURE.ms,
      ease: 'Sine.easeInOut',
      yoyo: true,
      repeat: -1,
    });
    const confirm = (this.confirm = addButton(
      scene,
      WINDOW.x,
      CONFIRM.y,
      GOLD_BUTTON,
      CONFIRM.labelSize,
      BUTTON_LABEL_COLOR,
      CONFIRM.label,
    ).onClick(() => this.close()));
    this.objects = [this.zone, panel, heading, points, burst, treasure, confirm];
  }

  /** Removes the window without calling back (the hall is going away). */
  destroy(): void {
    for (const object of this.objects) {
      this.scene.tweens.killTweensOf(object);
      object.destroy();
    }
  }

  private close(): void {
    this.destroy();
    this.onClose();
  }
}
