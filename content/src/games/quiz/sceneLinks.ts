// The calls the Quiz game's Hud and hall make on each other, so that neither imports the other.

/** The hall, as the Hud opens it. */
export interface HallLink {
  createRedeem(): void;
}

/** The Hud, as the hall hands over to the book. */
export interface BookLink {
  toBook(): void;
}
