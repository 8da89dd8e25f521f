import Phaser from 'phaser';
import { ATLAS_KEY } from '../../framework/atlas';
import { SceneFlow } from '../../framework/SceneFlow';
import type { FocusTarget } from '../../framework/keys/FocusTarget';
import { SceneKey } from '../../framework/SceneKeys';
import { findTarget, randomPlacement, type Bounds, type FragmentSpec, type TaxKind } from './board';
import type { CrystalBall } from './CrystalBall';

const HELD_DEPTH = 999;
const RESTING_DEPTH = 0;
const FLY_BACK_MS = 350;

/** The play scene as a fragment sees it: the group of fragments still on the board. */
export interface FragmentBoard extends Phaser.Scene {
  readonly blocks: Phaser.GameObjects.Group;
}

export interface CrystalFragmentConfig extends Bounds {
  readonly scene: FragmentBoard;
  readonly spec: FragmentSpec;
  readonly areaN: CrystalBall;
  readonly areaL: CrystalBall;
}

/**
 * One draggable crystal fragment naming a tax; sorted right it vanishes, wrong it flies back.
 * Chosen with the keyboard it is lifted as while held, and a key drops it into a ball.
 */
export class CrystalFragment extends Phaser.GameObjects.Image implements FocusTarget {
  /** Fixed at build; not `type`, which names the game object's class in Phaser. */
  readonly kind: TaxKind;
  held = false;
  /** Chosen with the keyboard: shown as held, though no pointer holds it. */
  lifted = false;
  private readonly board: FragmentBoard;
  private readonly pool: Bounds;
  private readonly areaN: CrystalBall;
  private readonly areaL: CrystalBall;
  private readonly heldFrame: string;
  private readonly restingFrame: string;

  constructor(config: CrystalFragmentConfig) {
    super(config.scene, 0, 0, ATLAS_KEY, config.spec.resting);
    this.board = config.scene;
    this.kind = config.spec.kind;
    this.heldFrame = config.spec.key;
    this.restingFrame = config.spec.resting;
    this.pool = { minX: config.minX, maxX: config.maxX, minY: config.minY, maxY: config.maxY };
    this.areaN = config.areaN;
    this.areaL = config.areaL;
    config.scene.add.existing(this);
    this.setInteractive({ cursor: 'grab', draggable: true });
    this.resetPosition();
    this.bindEvent();
  }

  resetPosition(): void {
    const { x, y, angle } = randomPlacement(this.pool, this.width, this.height);
    this.setPosition(x, y).setAngle(angle);
  }

  moveBackToPool(): void {
    const { x, y, angle } = randomPlacement(this.pool, this.width, this.height);
    this.scene.tweens.add({ targets: this, x, y, angle, duration: FLY_BACK_MS, ease: 'Back.easeOut' });
  }

  /** The ball whose drop rectangle holds this fragment's centre. */
  getTargetBlock(): CrystalBall | undefined {
    return findTarget([this.areaN, this.areaL], this.x, this.y);
  }

  get object(): this {
    return this;
  }

  /** Enter and Space do nothing to a fragment: a key names the ball it goes into. */
  keyDown(): void {}

  mark(on: boolean): void {
    this.lifted = on;
    // While a pointer holds it, its look is the drag's.
    if (this.held) return;
    if (on) {
      this.setFrame(this.heldFrame).setDepth(HELD_DEPTH);
    } else {
      this.setFrame(this.restingFrame).setDepth(RESTING_DEPTH);
      this.restoreBuildOrder();
    }
  }

  /** Dropped by a key into `ball`: judged as a drag let go over the ball's centre. */
  dropInto(ball: CrystalBall): void {
    this.scene.tweens.killTweensOf(this);
    // A pointer still dragging it lets go: its release must not judge the fragment again.
    if (this.input?.dragState) this.disableInteractive().setInteractive();
    this.setPosition(ball.x, ball.y);
    this.onRelease();
  }

  bindEvent(): void {
    this.on(Phaser.Input.Events.GAMEOBJECT_DRAG_START, this.onTake);
    this.on(Phaser.Input.Events.GAMEOBJECT_DRAG, this.onDrag);
    this.on(Phaser.Input.Events.GAMEOBJECT_DRAG_END, this.onRelease);
    const input = this.scene.input;
    input.on(Phaser.Input.Events.GAME_OUT, this.onLeaveCanvas);
    this.once(Phaser.GameObjects.Events.DESTROY, () => input.off(Phaser.Input.Events.GAME_OUT, this.onLeaveCanvas));
  }

  private readonly onTake = (): void => {
    // Taken again while flying back: the player's hand wins over the flight.
    this.scene.tweens.killTweensOf(this);
    this.held = true;
    this.setFrame(this.heldFrame).setDepth(HELD_DEPTH);
  };

  private readonly onDrag = (_pointer: Phaser.Input.Pointer, dragX: number, dragY: number): void => {
    if (this.held) this.setPosition(dragX, dragY);
  };

  private readonly onLeaveCanvas = (): void => {
    if (!this.held) return;
    this.held = false;
    this.setFrame(this.restingFrame);
  };

  private readonly onRelease = (): void => {
    this.held = false;
    this.setFrame(this.restingFrame).setDepth(RESTING_DEPTH);
    this.restoreBuildOrder();
    this.judge();
  };

  /** Back among the others as built: below every fragment built after it. */
  private restoreBuildOrder(): void {
    const shown = this.scene.children;
    const fragments = this.board.blocks.getChildren();
    const later = fragments.slice(fragments.indexOf(this) + 1);
    let lowest: Phaser.GameObjects.GameObject | undefined;
    for (const other of later) {
      if (!lowest || shown.getIndex(other) < shown.getIndex(lowest)) lowest = other;
    }
    if (lowest) shown.moveBelow(this, lowest);
  }

  private judge(): void {
    const target = this.getTargetBlock();
    if (!target) return;
    if (target.kind !== this.kind) {
      target.showWrong();
      this.moveBackToPool();
      return;
    }
    target.showRight();
    const board = this.board;
    this.destroy();
    // The last fragment completes both crystals: play stops at once and the questions follow.
    if (board.blocks.getLength() === 0) {
      new SceneFlow(board).showOver(SceneKey.Quiz, { result: { boardCleared: true } });
    }
  }
}
