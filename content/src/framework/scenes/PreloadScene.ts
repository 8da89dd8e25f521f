import Phaser from 'phaser';
import { ATLAS_KEY } from '../atlas';
import type { GameContext } from '../GameContext';
import type { GameProfile } from '../GameProfile';
import { SceneFlow } from '../SceneFlow';
import { SceneKey } from '../SceneKeys';
import { GameDataStore } from '../rules/GameDataStore';
import { GameStatus } from '../rules/GameStatus';
import { QuizManager } from '../rules/QuizManager';
import { questionSetOf } from '../rules/questions';

const BAR = {
  width: 280,
  height: 30,
  radius: 10,
  inset: 4,
  innerRadius: 6,
  shadeFromCentre: 4,
  shadeAlpha: 0.2,
  labelDy: 17,
};

/** Loads the game's pictures under a loading bar, fills the registry and hands over to "Menu". */
export class PreloadScene extends Phaser.Scene {
  private bar?: Phaser.GameObjects.Graphics;
  private percent?: Phaser.GameObjects.Text;

  constructor(
    private readonly context: GameContext,
    private readonly profile: GameProfile,
  ) {
    super({ key: SceneKey.Preload });
  }

  preload(): void {
    this.drawLoadingBar();
    const { assets } = this.profile;
    this.load.setPath(assets.folder);
    this.load.atlas(ATLAS_KEY, 'item.png', 'item.json');
    for (const image of assets.images) this.load.image(image.key, image.file);
    this.load.on(Phaser.Loader.Events.PROGRESS, (p: number) => this.showProgress(p));
  }

  create(): void {
    const registry = this.context.entries;
    const status = new GameStatus(registry);
    status.init();
    const store = new GameDataStore(registry, this.profile.store);
    store.init();
    const dealer = new QuizManager(questionSetOf(this.profile.name));
    this.context.install({ status, store, dealer });
    for (const a of this.profile.assets.animations) {
      this.anims.create({
        key: a.key,
        frames: this.anims.generateFrameNames(a.frameKey, {
          prefix: a.prefix,
          start: a.start,
          end: a.end,
          zeroPad: a.zeroPad,
        }),
        frameRate: a.rate,
        repeat: a.repeat,
        yoyo: a.yoyo,
      });
    }
    new SceneFlow(this).start([SceneKey.Menu]);
  }

  private drawLoadingBar(): void {
    const { cX, cY, font } = this.profile.layout;
    const { frameColor, outlineColor } = this.profile.loadingBar;
    const left = cX - BAR.width / 2;
    const top = cY - BAR.height / 2;
    this.add
      .graphics()
      .fillStyle(frameColor, 1)
      .fillRoundedRect(left, top, BAR.width, BAR.height, BAR.radius);

    // The bar and its shade are clipped to the rounded inner area.
    const clip = this.make.graphics({}, false);
    clip
      .fillStyle(0xffffff, 1)
      .fillRoundedRect(left + BAR.inset, top + BAR.inset, this.innerWidth, this.innerHeight, BAR.innerRadius);
    this.bar = this.add.graphics();
    this.bar.setMask(clip.createGeometryMask());

    this.percent = this.add
      .text(cX, cY + BAR.labelDy, '0%', {
        fontFamily: font.mono,
        fontSize: '24px',
        color: '#ffffff',
        stroke: outlineColor,
        strokeThickness: 4,
      })
      .setOrigin(0.5, 0);
  }

  private get innerWidth(): number {
    return BAR.width - 2 * BAR.inset;
  }

  private get innerHeight(): number {
    return BAR.height - 2 * BAR.inset;
  }

  private showProgress(p: number): void {
    const { cX, cY } = this.profile.layout;
    const left = cX - BAR.width / 2 + BAR.inset;
    const top = cY - BAR.height / 2 + BAR.inset;
    const width = this.innerWidth * p;
    const shadeTop = cY + BAR.shadeFromCentre;
    this.percent?.setText(`${Math.round(100 * p)}%`);
    this.bar
      ?.clear()
      .fillStyle(this.profile.loadingBar.barColor, 1)
      .fillRect(left, top, width, this.innerHeight)
      .fillStyle(0x000000, BAR.shadeAlpha)
      .fillRect(left, shadeTop, width, top + this.innerHeight - shadeTop);
  }
}
