// How profiles place pictures and texts on a game's boards.

/** A picture: a frame `F` of the game's atlas or a separately loaded image. */
export type PictureRef<F extends string = string> = { readonly frame: F } | { readonly image: string };

/** A vertical position: fixed, or measured from the board's top or bottom edge. */
export type BoardY =
  | { readonly at: number }
  | { readonly fromTop: number }
  | { readonly fromBottom: number };

export interface TextLook {
  readonly size: number;
  readonly color: string;
}
