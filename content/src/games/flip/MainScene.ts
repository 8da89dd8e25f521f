import Phaser from 'phaser';
import type { GameContext } from '../../framework/GameContext';
import { SceneFlow } from '../../framework/SceneFlow';
import { SceneKey } from '../../framework/SceneKeys';
import type { FocusHandle, ScreenKey } from '../../framework/keys/FocusTarget';
import { HudScene } from '../../framework/scenes/HudScene';
import { CardGrid } from './CardGrid';
import { FLIP_DECK, gridNeighbour } from './deck';
import type { FlipCard } from './FlipCard';
import { SceneCardTable } from './SceneCardTable';

/** The first row of cards is centred this far down the canvas. */
const GRID_TOP = 320;
/** The arrow keys walk the grid: the step each takes in columns and rows. */
const ARROWS: ReadonlyArray<{ key: string; dx: number; dy: number }> = [
  { key: 'ArrowLeft', dx: -1, dy: 0 },
  { key: 'ArrowRight', dx: 1, dy: 0 },
  { key: 'ArrowUp', dx: 0, dy: -1 },
  { key: 'ArrowDown', dx: 0, dy: 1 },
];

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
    this.context.keys.declare(this, {
      targets: () => grid.cards,
      keys: ARROWS.map(({ key, dx, dy }): ScreenKey => ({ keys: [key], action: (focus) => this.walk(grid, focus, dx, dy) })),
    });
    // A stopped scene signals its shutdown twice; the grid goes once.
    this.events.once(Phaser.Scenes.Events.SHUTDOWN, () => grid.destroy());
  }

  /** Moves the focus one card that way, over the paired ones; with none focused, to the first card. */
  private walk(grid: CardGrid<FlipCard>, focus: FocusHandle, dx: number, dy: number): void {
    const cards = grid.cards;
    const from = cards.findIndex((card) => card === focus.current);
    const usable = (i: number) => cards[i].focusable();
    const to =
      from === -1
        ? cards.findIndex((card) => card.focusable())
        : gridNeighbour(from, cards.length, FLIP_DECK.columns, dx, dy, usable);
    if (to !== undefined && to !== -1) focus.set(cards[to]);
  }

  private openQuestion(): void {
    // The countdown as it shows now: it stands still under the question, and the question hands
    // it on to the result as the time bonus.
    const secondsLeft = this.context.scene(SceneKey.Hud, (scene) => scene instanceof HudScene).secondsLeft();
    new SceneFlow(this).showOver(SceneKey.Quiz, { result: { secondsLeft } });
  }
}
