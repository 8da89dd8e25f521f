// How a drawn object is said where its own words do not say it: a meter's bare digits, a row of
// life icons, the option a player chose. Kept beside the objects, read by the screen mirror.

export interface Spoken {
  /** What a screen reader says for the object now; "" says nothing. */
  readonly text: () => string;
  /**
   * What the play's live region announces when it changes (the score, the lives, the time at
   * its marks); undefined keeps the last announcement standing.
   */
  readonly news?: () => string | undefined;
}

const spoken = new WeakMap<object, Spoken>();

/** From now on `object` is said as `how` says. */
export function speakAs(object: object, how: Spoken): void {
  spoken.set(object, how);
}

export function spokenOf(object: object): Spoken | undefined {
  return spoken.get(object);
}
