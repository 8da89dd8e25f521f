import Phaser from 'phaser';
import type { GameContext } from '../../framework/GameContext';
import { FallingObjects, PLAY_SPEED } from '../../framework/play/FallingObjects';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { DragController } from './DragController';
import { KeySlide } from './KeySlide';
import { catchDrop, DROP_FALL, DROP_TYPES, type DropType } from './drops';
import { PhoneSprite } from './PhoneSprite';
import { CATCH_STORE } from './store';

const PHONE_Y = 1100;

/** The catch play: a phone dragged along the bottom catches what falls. Draws no background. */
export class MainScene extends Phaser.Scene {
  player!: PhoneSprite;
  controller!: DragController;
  slide!: KeySlide;
  spawner!: FallingObjects<DropType>;
  private store!: GameDataStore<keyof typeof CATCH_STORE>;

  constructor(private readonly context: GameContext) {
    super({ key: SceneKey.Main });
  }

  create(): void {
    const store = this.context.storeOf(CATCH_STORE);
    this.store = store;
    this.player = new PhoneSprite(this, this.scale.gameSize.width / 2, PHONE_Y);
    this.controller = new DragController(this, this.player);
    this.slide = new KeySlide(this);
    this.spawner = new FallingObjects(this, this.player, DROP_TYPES, DROP_FALL, catchDrop(store));
    store.addSpeed(PLAY_SPEED);
  }

  override update(_time: number, delta: number): void {
    const speed = this.store.get('speed');
    // The controller clamps the keys' move as it clamps a drag.
    this.player.x += this.slide.step();
    this.controller.update();
    this.spawner.update(delta, speed);
  }
}
