import Phaser from 'phaser';
import type { GameContext } from '../GameContext';
import type { HudProfile, ProfileWith } from '../GameProfile';
import { SceneFlow } from '../SceneFlow';
import { SceneKey } from '../SceneKeys';
import type { GameDataStore } from '../rules/GameDataStore';
import type { ResultStart } from '../rules/resultScore';
import { Button } from '../widgets/Button';
import { EventBinder } from '../widgets/EventBinder';
import { IconMeter } from '../widgets/IconMeter';
import { PointMeter } from '../widgets/PointMeter';
import { TimerMeter } from '../widgets/TimerMeter';
import { goHome, HOME_LABEL } from './home';
import { speakAs } from '../access/spoken';
import { ATLAS_KEY } from '../atlas';

/** The head-up display over the play: countdown, score, lives, and how a play ends. */
export class HudScene extends Phaser.Scene {
  store!: GameDataStore<'point'>;
  timerMeter!: TimerMeter;
  pointMeter?: PointMeter;
  iconMeter?: IconMeter;
  private fpsText?: Phaser.GameObjects.Text;

  constructor(
    private readonly context: GameContext,
    private readonly profile: ProfileWith<'hud'>,
  ) {
    super({ key: SceneKey.Hud });
  }

  /** The countdown's whole seconds left, for the play scene that ends a play before it runs out. */
  secondsLeft(): number {
    return this.timerMeter.getValue();
  }

  private get hud(): HudProfile<string> {
    return this.profile.hud;
  }

  create(): void {
    const hud = this.hud;
    const store = this.context.store;
    this.store = store;
    // Every play starts from the defaults; "Main" is created after this and may adjust them.
    store.reset();
    const binder = new EventBinder(this.context.events, this);

    const { countdown } = hud;
    this.timerMeter = new TimerMeter(
      this,
      countdown.x,
      countdown.y,
      countdown.seconds,
      () => this.onTimeUp(),
      countdown.frame,
    );
    this.timerMeter.resume();

    if (hud.pointMeter) {
      const { frame, x, y, textOffset, shrinkLength } = hud.pointMeter;
      const meter = new PointMeter(this, x, y, 0, { boardFrame: frame, textOffset, shrinkLength });
      this.pointMeter = meter;
      binder.onChange(store, 'point', (value) => meter.setValue(value));
    }
    if (hud.lives && store.holds('hp')) {
      const { x, y, spacing, onTexture, offTexture, direction } = hud.lives;
      const meter = new IconMeter({
        scene: this,
        x,
        y,
        count: store.get('hp'),
        spacing,
        direction,
        onTexture,
        offTexture,
      });
      this.iconMeter = meter;
      binder.onChange(store, 'hp', (value) => {
        meter.setValue(value);
        if (value <= 0) this.showResult({ outcome: 'lose', secondsLeft: this.timerMeter.getValue() });
      });
    }
    if (hud.homeButton) {
      const { frame, x, y } = hud.homeButton;
      const home = new Button(this, x, y).setImage(ATLAS_KEY, frame).onClick(goHome);
      // A picture without words: said as the result's button that leads to the same page.
      speakAs(home, { text: () => HOME_LABEL });
      // Reached with Tab, never focused by itself: Enter during play must not leave the game.
      this.context.keys.declare(this, { targets: () => [home] });
    }

    const { fpsText } = hud;
    this.fpsText = this.add
      .text(fpsText.x, fpsText.y, 'FPS:0', {
        fontFamily: this.profile.layout.font.mono,
        fontSize: '24px',
        color: '#0f0',
        stroke: '#000',
        strokeThickness: 4,
      })
      .setOrigin(fpsText.centred ? 0.5 : 0, fpsText.centred ? 0.5 : 0)
      .setAlpha(0);
  }

  override update(): void {
    this.fpsText?.setText(`FPS:${Math.floor(this.game.loop.actualFps)}`);
  }

  private onTimeUp(): void {
    const action = this.hud.onTimeUp;
    if (action.kind === 'quiz') new SceneFlow(this).showOver(SceneKey.Quiz, { result: { secondsLeft: 0 } });
    else this.showResult({ outcome: action.outcome, secondsLeft: 0 });
  }

  private showResult(start: ResultStart): void {
    new SceneFlow(this).showOver(SceneKey.Result, start);
  }
}
