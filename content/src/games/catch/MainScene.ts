import Phaser from 'phaser';
import { RegistryKey } from '../../framework/RegistryKeys';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { DragController } from './DragController';
import { DropSpawner } from './DropSpawner';
import { PhoneSprite } from './PhoneSprite';

const PHONE_Y = 1100;

/** The catch play: a phone dragged along the bottom catches what falls. Draws no background. */
export class MainScene extends Phaser.Scene {
  player!: PhoneSprite;
  controller!: DragController;
  spawner!: DropSpawner;
  private store!: GameDataStore;

  constructor() {
    super({ key: SceneKey.Main });
  }

  create(): void {
    this.store = this.registry.get(RegistryKey.data) as GameDataStore;
    this.player = new PhoneSprite(this, this.scale.gameSize.width / 2, PHONE_Y);
    this.controller = new DragController(this, this.player);
    this.spawner = new DropSpawner(this, this.player);
  }

  override update(_time: number, delta: number): void {
    const speed = this.store.get('speed') ?? 0;
    this.controller.update();
    this.spawner.update(delta, speed);
  }
}
