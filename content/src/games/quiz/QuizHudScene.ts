import Phaser from 'phaser';
import type { GameContext } from '../../framework/GameContext';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { EventBinder } from '../../framework/widgets/EventBinder';
import { CoinMeter } from './CoinMeter';
import { isHallLink, type HallLink, type HudLink } from './sceneLinks';
import { ProgressMeter } from './ProgressMeter';
import { QUIZ_STORE } from './store';
import { TabBar } from './TabBar';
import { SUMMON_COST } from './trials';

const COIN_METER = { x: 150, y: 120 };
const PROGRESS_METER = { x: 560, y: 120 };

/**
 * The Quiz game's head-up display: the coin and progress boards and the tab bar. After the
 * trials it opens the hall or, without coins, the failed result; after the hall, the book.
 */
export class QuizHudScene extends Phaser.Scene implements HudLink {
  store!: GameDataStore<keyof typeof QUIZ_STORE>;
  coinMeter!: CoinMeter;
  progressMeter!: ProgressMeter;
  tabBar!: TabBar;

  constructor(private readonly context: GameContext) {
    super({ key: SceneKey.Hud });
  }

  create(): void {
    this.store = this.context.storeOf(QUIZ_STORE);
    // Every play starts from no coins, no points and no trials.
    this.store.reset();
    this.coinMeter = new CoinMeter(this, COIN_METER.x, COIN_METER.y);
    this.progressMeter = new ProgressMeter(this, PROGRESS_METER.x, PROGRESS_METER.y);
    this.tabBar = new TabBar(this);
    const binder = new EventBinder(this.context.events, this);
    binder.onChange(this.store, 'point', (value) => this.coinMeter.setValue(value));
    binder.onChange(this.store, 'quizCount', (value) => this.progressMeter.setValue(value));
  }

  /** After the sixth trial: the hall when there are coins to spend, else the failed result. */
  toRedeem(): void {
    if (this.store.get('point') < SUMMON_COST) {
      this.scene.launch(SceneKey.Result);
      return;
    }
    this.tabBar.light('redeem');
    this.hall().createRedeem();
  }

  /** After the hall: the book tab lights and the result shows the collection. */
  toBook(): void {
    this.tabBar.light('book');
    this.scene.launch(SceneKey.Result);
  }

  private hall(): HallLink {
    return this.context.scene(SceneKey.Main, isHallLink);
  }
}
