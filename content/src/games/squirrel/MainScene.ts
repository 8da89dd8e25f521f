import Phaser from 'phaser';
import { ATLAS_KEY } from '../../framework/AtlasKey';
import { RegistryKey } from '../../framework/RegistryKeys';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { drawTilesDirect } from '../../framework/widgets/directTiles';
import { SquirrelSprite } from './SquirrelSprite';
import { SteerController } from './SteerController';
import { TrunkSpawner } from './TrunkSpawner';

const TRUNK = { frame: 'tile_tree', width: 776 };
const SQUIRREL_Y = 1000;

/** The squirrel play: the trunk scrolls down so that the squirrel seems to climb. */
export class MainScene extends Phaser.Scene {
  trunk!: Phaser.GameObjects.TileSprite;
  player!: SquirrelSprite;
  controller!: SteerController;
  spawner!: TrunkSpawner;
  private store!: GameDataStore;

  constructor() {
    super({ key: SceneKey.Main });
  }

  create(): void {
    this.store = this.registry.get(RegistryKey.data) as GameDataStore;
    const { width, height } = this.scale.gameSize;
    this.trunk = this.add.tileSprite(width / 2, height / 2, TRUNK.width, height, ATLAS_KEY, TRUNK.frame);
    drawTilesDirect(this.trunk);
    this.player = new SquirrelSprite(this, width / 2, SQUIRREL_Y);
    this.controller = new SteerController(this, this.player);
    this.spawner = new TrunkSpawner(this, this.player);
  }

  override update(_time: number, delta: number): void {
    const speed = this.store.get('speed') ?? 0;
    this.trunk.tilePositionY -= speed;
    this.controller.update();
    this.spawner.update(delta, speed);
  }
}
