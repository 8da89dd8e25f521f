import type Phaser from 'phaser';
import type { GameLayout } from './GameLayout';
import type { GAME_NAMES } from './gameNames.mjs';
import type { BoardY, PictureRef, TextLook } from './placement';
import type { QuestionProfile } from './question/QuestionProfile';
import type { StoreProfile } from './rules/GameDataStore';
import type { QuestionSetNumber } from './rules/questions';
import type { Outcome } from './rules/resultScore';
import type { SceneKey } from './SceneKeys';

/** Everything that makes one game different from the others; the framework reads only this. */
export interface GameProfile {
  /** The game's page name: squirrel, sort, catch, flip or quiz. */
  readonly name: GameName;
  readonly layout: GameLayout;
  readonly version: string;
  /** Arcade physics (no gravity) for games whose play needs bodies. */
  readonly physics: boolean;
  readonly questionSet: QuestionSetNumber;
  readonly store: StoreProfile;
  readonly assets: AssetProfile;
  readonly loadingBar: LoadingBarProfile;
  readonly menu?: MenuProfile;
  readonly hud?: HudProfile;
  /** The shared question scene's look and flow (the Quiz game's trials extend the scene). */
  readonly question?: QuestionProfile;
  readonly result?: ResultProfile;
  /** The scene under each of the six keys; a game whose play is not built yet has none. */
  readonly scenes?: GameScenes;
}

export type GameName = (typeof GAME_NAMES)[number];

/** A scene class of a game; each is built once with the game's profile. */
export type SceneClass = new (profile: GameProfile) => Phaser.Scene;

/** The scene class under each key; the framework registers them in its fixed order. */
export type GameScenes = { readonly [K in keyof typeof SceneKey]: SceneClass };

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

export interface MenuProfile {
  readonly board: PictureRef;
  readonly heading: { readonly frame: string; readonly y: BoardY };
  readonly text: TextLook & { readonly top: BoardY };
  /** Wrap width in pixels, or a share of the board's width. */
  readonly wrapWidth: number | { readonly boardShare: number };
  readonly button: { readonly y: BoardY; readonly labelSize: number };
  /** "rebuild": each step is built from scratch; "inPlace": text and picture are changed in place. */
  readonly stepChange: 'rebuild' | 'inPlace';
  /** A repeating strip behind the board whose pattern moves down every step. */
  readonly scenery?: {
    readonly frame: string;
    readonly width: number;
    readonly height: number;
    readonly stepY: number;
  };
  readonly steps: readonly MenuStep[];
}

export type MenuStep = {
  readonly text: string;
  readonly button: string;
} & (
  | {
      readonly picture: string;
      /** Top edge this far below the text's bottom, or the centre at a fixed y. */
      readonly place: { readonly belowText: number } | { readonly centreY: number };
    }
  | {
      readonly legend: {
        readonly iconX: number;
        readonly labelX: number;
        readonly firstBelowText: number;
        readonly rowGap: number;
        readonly rows: ReadonlyArray<{ readonly frame: string; readonly label: string }>;
      };
    }
  | {
      readonly icons: {
        readonly belowText: number;
        readonly items: ReadonlyArray<{ readonly frame: string; readonly x: number }>;
      };
    }
);

/** What the Hud does when its countdown reaches 0. */
export type TimeUpAction =
  | { readonly kind: 'quiz' }
  | { readonly kind: 'result'; readonly outcome?: Outcome };

export interface HudProfile {
  readonly countdown: {
    readonly seconds: number;
    readonly frame: string;
    readonly x: number;
    readonly y: number;
  };
  readonly onTimeUp: TimeUpAction;
  readonly pointMeter?: {
    readonly frame: string;
    readonly x: number;
    readonly y: number;
    readonly textOffset: number;
    readonly shrinkLength: number;
  };
  readonly lives?: {
    readonly x: number;
    readonly y: number;
    readonly spacing: number;
    readonly onTexture: string;
    readonly offTexture: string;
    readonly direction: 'forward' | 'reverse';
  };
  readonly homeButton?: { readonly frame: string; readonly x: number; readonly y: number };
  readonly fpsText: { readonly x: number; readonly y: number; readonly centred: boolean };
}

export interface ResultProfile {
  readonly board: PictureRef;
  /** How a play counts as won: by the outcome given, or by a cleared board. */
  readonly wonBy: 'outcome' | 'boardCleared';
  readonly picture?: {
    readonly won: { readonly frame: string; readonly x: number; readonly y: number };
    readonly lost: { readonly frame: string; readonly x: number; readonly y: number };
  };
  readonly heading:
    | { readonly kind: 'frames'; readonly won: string; readonly lost: string; readonly fromTop: number }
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
    readonly frame: string;
    readonly inset: number;
  };
  readonly scoreTextSize: number;
  /** Flip game: a win adds the seconds left to the points shown, with a line saying so. */
  readonly timeBonus?: { readonly size: number; readonly color: string; readonly aboveBox: number };
  readonly button: { readonly frame: string; readonly y: BoardY; readonly labelSize: number };
}

/** Whether the page has everything needed to build its game. */
export function isPlayable(profile: GameProfile): profile is GameProfile & { scenes: GameScenes } {
  return profile.scenes !== undefined;
}
