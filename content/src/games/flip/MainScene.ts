import Phaser from 'phaser';
import type { GameContext } from '../../framework/GameContext';
import { SceneFlow } from '../../framework/SceneFlow';
import { SceneKey } from '../../framework/SceneKeys';
import { HudScene } from '../../framework/scenes/HudScene';
import { CardGrid } from './CardGrid';
import { FLIP_DECK } from './deck';
import type { FlipCard } from './FlipCard';
import { SceneCardTable } from './SceneCardTable';

/** The first row of cards is centred this far down the canvas. */
const GRID_TOP = 320;

/** The memory play: a freshly shuffled board; the last pair found opens the question over it. */
export class MainScene extends Phaser.Scene {
  grid?: CardGrid<FlipCard>;

  constructor(private readonly context: GameContext) {
    super({ key: SceneKey.Main });
  }

  create(): void {
    const grid = new CardGrid(new SceneCardTable(this), FLIP_DECK).setCompleteHandler(() => this.openQuestion());
    grid.createCards(this.cameras.main.centerX, GRID_TOP);
    this.grid = grid;
    // A stopped scene signals its shutdown twice; the grid goes once.
    this.events.once(Phaser.Scenes.Events.SHUTDOWN, () => grid.destroy());
  }

  private openQuestion(): void {
    // The countdown as it shows now: it stands still under the question, and the question hands
    // it on to the result as the time bonus.
    const secondsLeft = this.context.scene(SceneKey.Hud, (scene) => scene instanceof HudScene).secondsLeft();
    new SceneFlow(this).showOver(SceneKey.Quiz, { result: { secondsLeft } });
  }
}
