import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import type { GameContext } from '../../framework/GameContext';
import { FallingObjects, PLAY_SPEED } from '../../framework/play/FallingObjects';
import { SceneKey } from '../../framework/SceneKeys';
import type { GameDataStore } from '../../framework/rules/GameDataStore';
import { SquirrelSprite } from './SquirrelSprite';
import { SteerController } from './SteerController';
import { SQUIRREL_STORE } from './store';
import { TRUNK_FALL, TRUNK_OBJECT_TYPES, TrunkEffects, type TrunkObjectType } from './trunkObjects';

const TRUNK: { frame: FrameOf<'squirrel'>; width: number } = { frame: 'tile_tree', width: 776 };
const SQUIRREL_Y = 1000;

/** The squirrel play: the trunk scrolls down so that the squirrel seems to climb. */
export class MainScene extends Phaser.Scene {
  trunk!: Phaser.GameObjects.TileSprite;
  player!: SquirrelSprite;
  controller!: SteerController;
  spawner!: FallingObjects<TrunkObjectType>;
  effects!: TrunkEffects;
  private store!: GameDataStore<keyof typeof SQUIRREL_STORE>;

  constructor(private readonly context: GameContext) {
    super({ key: SceneKey.Main });
  }

  create(): void {
    const store = this.context.storeOf(SQUIRREL_STORE);
    this.store = store;
    const { width, height } = this.scale.gameSize;
    this.trunk = this.add.tileSprite(width / 2, height / 2, TRUNK.width, height, ATLAS_KEY, TRUNK.frame);
    this.player = new SquirrelSprite(this, width / 2, SQUIRREL_Y);
    this.controller = new SteerController(this, this.player);
    this.effects = new TrunkEffects(this, this.player, store);
    this.spawner = new FallingObjects(this, this.player, TRUNK_OBJECT_TYPES, TRUNK_FALL, this.effects.touch);
    store.addSpeed(PLAY_SPEED);
  }

  override update(_time: number, delta: number): void {
    const speed = this.store.get('speed');
    this.trunk.tilePositionY -= speed;
    this.controller.update();
    this.spawner.update(delta, speed);
  }
}
