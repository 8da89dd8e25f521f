import Phaser from 'phaser';
import { ModeTab, type ModeName, type ModeTabLook } from './ModeTab';

import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
const BAR = { frame: 'panel_1' satisfies FrameOf<'quiz'>, x: 360, y: 1173 };

/** The three tabs from left to right: where each sits and what it shows. */
const TABS: ReadonlyArray<{ readonly name: ModeName; readonly x: number; readonly look: ModeTabLook }> = [
  { name: 'quiz', x: 135, look: { highlight: 'panel_1_l', label: 'btn_1' } },
  { name: 'redeem', x: 360, look: { highlight: 'panel_1_c', label: 'btn_2' } },
  { name: 'book', x: 585, look: { highlight: 'panel_1_r', label: 'btn_3' } },
];

/** The foot bar of the rules screen and the head-up display, its three tabs all off at first. */
export class TabBar {
  readonly bar: Phaser.GameObjects.Image;
  readonly tabs: readonly ModeTab[];

  constructor(scene: Phaser.Scene) {
    this.bar = scene.add.image(BAR.x, BAR.y, ATLAS_KEY, BAR.frame);
    this.tabs = TABS.map(({ name, x, look }) => new ModeTab(scene, name, x, BAR.y, look));
  }

  /** Lights `name` and turns the other tabs off. */
  light(name: ModeName): void {
    for (const tab of this.tabs) {
      if (tab.name === name) tab.setOn();
      else tab.setOff();
    }
  }

  tab(name: ModeName): ModeTab {
    const found = this.tabs.find((t) => t.name === name);
    if (!found) throw new Error(`no tab named ${name}`);
    return found;
  }
}
