import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import { FEEDBACK_MS, type CardTable } from './CardGrid';
import type { CardData, CardGridConfig } from './deck';
import { FlipCard } from './FlipCard';

/** The verdict tags stand above the cards, centred on the canvas. */
const VERDICT_X = 360;
const VERDICT_Y = 150;
const VERDICT_FRAMES: { readonly right: FrameOf<'flip'>; readonly wrong: FrameOf<'flip'> } = { right: 'tag_right', wrong: 'tag_wrong' };
const VERDICT_EASE = 'Quint.easeIn';

/** The play scene as the grid's table: its cards, tags, tweens and clock. */
export class SceneCardTable implements CardTable<FlipCard> {
  constructor(private readonly scene: Phaser.Scene) {}

  placeCard(x: number, y: number, card: CardData, deck: CardGridConfig): FlipCard {
    return new FlipCard(this.scene, x, y, card, deck.cardBackFrame, deck.cardWidth, deck.cardHeight);
  }

  showVerdict(right: boolean): void {
    const tag = this.scene.add.image(VERDICT_X, VERDICT_Y, ATLAS_KEY, right ? VERDICT_FRAMES.right : VERDICT_FRAMES.wrong);
    this.scene.tweens.add({
      targets: tag,
      alpha: 0,
      duration: FEEDBACK_MS,
      ease: VERDICT_EASE,
      onComplete: () => tag.destroy(),
    });
  }

  wait(ms: number): Promise<void> {
    return new Promise((resolve) => this.scene.time.delayedCall(ms, resolve));
  }
}
