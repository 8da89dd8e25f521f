import type Phaser from 'phaser';
import type { FrameOf } from './atlas';
import type { GameContext } from './GameContext';
import type { GameLayout } from './GameLayout';
import type { GAME_NAMES } from '../games.mjs';
import type { BoardY, PictureRef, TextLook } from './placement';
import type { QuestionProfile } from './question/QuestionProfile';
import type { StoreKeys } from './rules/GameDataStore';
import type { Outcome } from './rules/resultScore';
import type { SceneKey } from './SceneKeys';

/**
 * Everything that makes one game different from the others; the framework reads only this.
 * Every frame named here is checked against the game's own atlas. A game declares its own as a
 * `GameProfileWith`, which checks its scenes against the sections it brings.
 */
export interface GameProfile<N extends GameName = GameName> {
  /** The game's name in the game list (src/games.mjs); its page, atlas folder and question set bear it. */
  readonly name: N;
  readonly layout: GameLayout;
  readonly version: string;
  /** Arcade physics (no gravity) for games whose play needs bodies. */
  readonly physics: boolean;
  /** The store's keys with their defaults and limits; every game keeps its score in `point`. */
  readonly store: StoreKeys<'point'>;
  readonly assets: AssetProfile;
  readonly loadingBar: LoadingBarProfile;
  readonly menu?: MenuProfile<FrameOf<N>>;
  readonly hud?: HudProfile<FrameOf<N>>;
  /** The shared question scene's look and flow (the Quiz game's trials extend the scene). */
  readonly question?: QuestionProfile<FrameOf<N>>;
  readonly result?: ResultProfile<FrameOf<N>>;
  /** The scene under each of the six keys. */
  readonly scenes: GameScenes;
}

/** A name of the game list. */
export type GameName = (typeof GAME_NAMES)[number];

/** The sections of a profile that some games leave out, each read by one shared scene. */
export type ProfileSection = 'menu' | 'hud' | 'question' | 'result';

/** A profile that brings the sections S; what a shared scene that reads them takes. */
export type ProfileWith<S extends ProfileSection, N extends GameName = GameName> = GameProfile<N> & {
  readonly [K in S]-?: NonNullable<GameProfile<N>[K]>;
};

/**
 * A game's profile as the game declares it: the sections S it brings, and under each key a scene
 * that takes such a profile. A shared scene whose section the game left out does not compile.
 */
export type GameProfileWith<N extends GameName, S extends ProfileSection> = ProfileWith<S, N> & {
  readonly scenes: GameScenes<GameProfileWith<N, S>>;
};

/**
 * A scene class of a game; each is built once, with the game's context and profile. The profile
 * it takes is `P`; where games are mixed (`P` unknown), only the game's own profile fits it.
 */
export type SceneClass<P = never> = new (context: GameContext, profile: P) => Phaser.Scene;

/** The scene class under each key; the framework registers them in its fixed order. */
export type GameScenes<P = never> = { readonly [K in keyof typeof SceneKey]: SceneClass<P> };

export interface AssetProfile {
  /** Loader base path of the game's pictures. */
  readonly folder: string;
  /** Pictures loaded besides the atlas "item". */
  readonly images: ReadonlyArray<{ readonly key: string; readonly file: string }>;
  readonly animations: readonly AnimationRecord[];
}

export interface AnimationRecord {
  readonly key: string;
  readonly frameKey: string;
  readonly prefix: string;
  readonly start: number;
  readonly end: number;
  readonly zeroPad: number;
  readonly rate: number;
  readonly repeat: number;
  readonly yoyo: boolean;
}

export interface LoadingBarProfile {
  readonly frameColor: number;
  readonly barColor: number;
  readonly outlineColor: string;
}

export interface MenuProfile<F extends string> {
  readonly board: PictureRef<F>;
  readonly heading: { readonly frame: F; readonly y: BoardY };
  readonly text: TextLook & { readonly top: BoardY };
  /** Wrap width in pixels, or a share of the board's width. */
  readonly wrapWidth: number | { readonly boardShare: number };
  readonly button: { readonly frame: F; readonly y: BoardY; readonly labelSize: number };
  /** "rebuild": each step is built from scratch; "inPlace": text and picture are changed in place. */
  readonly stepChange: 'rebuild' | 'inPlace';
  /** A repeating strip behind the board whose pattern moves down every step. */
  readonly scenery?: {
    readonly frame: F;
    readonly width: number;
    readonly height: number;
    readonly stepY: number;
  };
  readonly steps: ReadonlyArray<MenuStep<F>>;
}

export type MenuStep<F extends string> = {
  readonly text: string;
  readonly button: string;
} & (
  | {
      readonly picture: F;
      /** Top edge this far below the text's bottom, or the centre at a fixed y. */
      readonly place: { readonly belowText: number } | { readonly centreY: number };
    }
  | {
      readonly legend: {
        readonly iconX: number;
        readonly labelX: number;
        readonly firstBelowText: number;
        readonly rowGap: number;
        readonly rows: ReadonlyArray<{ readonly frame: F; readonly label: string }>;
      };
    }
  | {
      readonly icons: {
        readonly belowText: number;
        readonly items: ReadonlyArray<{ readonly frame: F; readonly x: number }>;
      };
    }
);

/** What the Hud does when its countdown reaches 0. */
export type TimeUpAction =
  | { readonly kind: 'quiz' }
  | { readonly kind: 'result'; readonly outcome?: Outcome };

export interface HudProfile<F extends string> {
  readonly countdown: {
    readonly seconds: number;
    readonly frame: F;
    readonly x: number;
    readonly y: number;
  };
  readonly onTimeUp: TimeUpAction;
  readonly pointMeter?: {
    readonly frame: F;
    readonly x: number;
    readonly y: number;
    readonly textOffset: number;
    readonly shrinkLength: number;
  };
  readonly lives?: {
    readonly x: number;
    readonly y: number;
    readonly spacing: number;
    readonly onTexture: F;
    readonly offTexture: F;
    readonly direction: 'forward' | 'reverse';
  };
  readonly homeButton?: { readonly frame: F; readonly x: number; readonly y: number };
  readonly fpsText: { readonly x: number; readonly y: number; readonly centred: boolean };
}

export interface ResultProfile<F extends string> {
  readonly board: PictureRef<F>;
  /** How a play counts as won: by the outcome given, or by a cleared board. */
  readonly wonBy: 'outcome' | 'boardCleared';
  readonly picture?: {
    readonly won: { readonly frame: F; readonly x: number; readonly y: number };
    readonly lost: { readonly frame: F; readonly x: number; readonly y: number };
  };
  readonly heading:
    | { readonly kind: 'frames'; readonly won: F; readonly lost: F; readonly fromTop: number }
    | {
        readonly kind: 'text';
        readonly won: string;
        readonly lost: string;
        readonly size: number;
        readonly color: string;
        readonly x: number;
        readonly y: number;
      };
  readonly scoreBox: {
    readonly x: number;
    readonly y: number;
    readonly width: number;
    readonly height: number;
    readonly frame: F;
    readonly inset: number;
  };
  readonly scoreTextSize: number;
  /** Flip game: a win adds the seconds left to the points shown, with a line saying so. */
  readonly timeBonus?: { readonly size: number; readonly color: string; readonly aboveBox: number };
  readonly button: { readonly frame: F; readonly y: BoardY; readonly labelSize: number };
}
