// The per-game look and flow of the "Quiz" scene. Every game states its quiz as one of these
// records in its profile; the scene itself holds only what all games share.
import type { BoardY, PictureRef } from '../GameProfile';

/** What "確定" does once the visit's last question has been answered. */
export type QuizConfirm =
  /** Start "Result", with the given outcome or without one. */
  | { kind: 'result'; outcome?: 'win' | 'lose' }
  /** Resume the paused "Hud" and "Main" and close the question. */
  | { kind: 'resumePlay' };

export interface QuizColour {
  color: number;
  alpha: number;
}

/** One of the two scrolling views: the open question or the answer. */
export interface QuizView {
  height: number;
  /** The view's centre relative to the layout's vertical centre. */
  offsetY: number;
  /** The scroll bar thumb in this view. */
  thumb: QuizColour;
}

/** Font size and colour; the family is the layout's `font.tw`. */
export interface QuizTextStyle {
  fontSize: number;
  color: string;
}

/** Nine-slice frames of the atlas "item" behind an option row. */
export interface QuizOptionFrames {
  plain: string;
  right: string;
  wrong: string;
  /** Corner inset on all four sides. */
  inset: number;
}

/** Everything about a game's quiz except what "確定" does. */
export interface QuizLayout {
  /** Centred on the canvas. */
  board: PictureRef;
  /** A frame of the atlas "item", centred horizontally. */
  heading: { frame: string; y: BoardY };
  panelWidth: number;
  questionView: QuizView;
  answerView: QuizView;
  /** Vertical gap between the rows of a view. */
  rowGap: number;
  questionText: QuizTextStyle;
  optionText: QuizTextStyle;
  feedbackText: QuizTextStyle;
  optionFrames: QuizOptionFrames;
  scrollTrack: QuizColour;
  /** Questions asked before "確定" does `onConfirm`; earlier presses show the next question. */
  questionsPerVisit: number;
}

export interface QuizProfile extends QuizLayout {
  onConfirm: QuizConfirm;
}

/** Catch, Flip and Squirrel games: the wooden board of the atlas, one question per visit. */
export const QUIZ_WOOD_BOARD: Readonly<QuizLayout> = {
  board: { frame: 'board_1' },
  heading: { frame: 'head_quiz', y: { fromTop: 140 } },
  panelWidth: 570,
  questionView: { height: 860, offsetY: 60, thumb: { color: 0xde8658, alpha: 1 } },
  answerView: { height: 740, offsetY: 0, thumb: { color: 0xde8658, alpha: 1 } },
  rowGap: 10,
  questionText: { fontSize: 44, color: '#fff' },
  optionText: { fontSize: 40, color: '#fff' },
  feedbackText: { fontSize: 36, color: '#fff' },
  optionFrames: { plain: 'ns_2', right: 'ns_3', wrong: 'ns_4', inset: 30 },
  scrollTrack: { color: 0x4a2a27, alpha: 1 },
  questionsPerVisit: 1,
};

/** Sort game: the separate board image, dark texts, three questions per visit. */
export const QUIZ_SORT: Readonly<QuizLayout> = {
  board: { image: 'board' },
  // 450 above the canvas centre (647).
  heading: { frame: 'tag_quiz', y: { at: 197 } },
  panelWidth: 620,
  questionView: { height: 850, offsetY: 70, thumb: { color: 0xfed72b, alpha: 1 } },
  answerView: { height: 730, offsetY: 0, thumb: { color: 0xf6dbaf, alpha: 1 } },
  rowGap: 20,
  questionText: { fontSize: 40, color: '#000' },
  optionText: { fontSize: 36, color: '#fff' },
  feedbackText: { fontSize: 36, color: '#000' },
  optionFrames: { plain: 'ns_1', right: 'ns_2', wrong: 'ns_3', inset: 30 },
  scrollTrack: { color: 0x000000, alpha: 0.8 },
  questionsPerVisit: 3,
};

/** A game's quiz: one of the layouts above plus what its "確定" does. */
export function quizScreen(layout: Readonly<QuizLayout>, onConfirm: QuizConfirm): QuizProfile {
  return { ...layout, onConfirm };
}
