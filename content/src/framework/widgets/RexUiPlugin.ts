import Phaser from 'phaser';
import ScrollablePanel from 'phaser3-rex-plugins/templates/ui/scrollablepanel/ScrollablePanel.js';
import Sizer from 'phaser3-rex-plugins/templates/ui/sizer/Sizer.js';
import RoundRectangle from 'phaser3-rex-plugins/templates/ui/roundrectangle/RoundRectangle.js';

/**
 * The factories of `this.rexUI.add`: only the rex UI components the games use. Each is
 * imported by its own file, since the whole UI plugin would bring every component along.
 */
export class RexUiFactory {
  constructor(private readonly scene: Phaser.Scene) {}

  scrollablePanel(config: ScrollablePanel.IConfig): ScrollablePanel {
    return this.scene.add.existing(new ScrollablePanel(this.scene, config));
  }

  sizer(config?: Sizer.IConfig): Sizer {
    return this.scene.add.existing(new Sizer(this.scene, config));
  }

  roundRectangle(
    x: number,
    y: number,
    width: number,
    height: number,
    radius?: number,
    fillColor?: number,
    fillAlpha?: number,
  ): RoundRectangle {
    return this.scene.add.existing(
      new RoundRectangle(this.scene, x, y, width, height, radius, fillColor, fillAlpha),
    );
  }
}

/** The UI toolkit as a scene plugin, reachable in every scene as `this.rexUI`. */
export class RexUiPlugin extends Phaser.Plugins.ScenePlugin {
  readonly add: RexUiFactory;

  constructor(scene: Phaser.Scene, pluginManager: Phaser.Plugins.PluginManager, pluginKey: string) {
    super(scene, pluginManager, pluginKey);
    this.add = new RexUiFactory(scene);
  }
}
