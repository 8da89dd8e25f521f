// The per-game look and flow of the question scene. Every game with shared questions states them
// as one of these records in its profile; the scene itself holds only what all games share.
import type { SharedFrame } from '../atlas';
import type { BoardY, PictureRef } from '../placement';
import type { Outcome } from '../rules/resultScore';
import { BOARD_BUTTON_LABEL_COLOR } from '../scenes/board';

/** What "確定" does once the visit's last question has been answered. */
export type QuestionConfirm =
  /** Start "Result", with the given outcome or without one. */
  | { kind: 'result'; outcome?: Outcome }
  /** Resume the paused "Hud" and "Main" and close the question. */
  | { kind: 'resumePlay' };

export interface QuestionColour {
  color: number;
  alpha: number;
}

/** One of the two scrolling views: the open question or the answer. */
export interface QuestionView {
  height: number;
  /** The view's centre relative to the layout's vertical centre. */
  offsetY: number;
  /** The scroll bar thumb in this view. */
  thumb: QuestionColour;
}

/** Font size and colour; the family is the layout's `font.tw`. */
export interface QuestionTextStyle {
  fontSize: number;
  color: string;
}

/** Nine-slice frames of the atlas "item" behind an option row. */
export interface QuestionOptionFrames<F extends string> {
  plain: F;
  right: F;
  wrong: F;
  /** Corner inset on all four sides. */
  inset: number;
}

/** The verdict under an answer: bold texts, with a picture beside the right one if given. */
export interface QuestionFeedback<F extends string> {
  right: string;
  wrong: string;
  /** A frame of the atlas "item", left of the right verdict. */
  rightIcon?: F;
}

/** The button under an answer view. */
export interface QuestionConfirmButton<F extends string> {
  frame: F;
  y: number;
  labelSize: number;
  color: string;
  label: string;
  /** The label's offset from the button's centre; the button's own default when absent. */
  labelOffsetY?: number;
}

/** Everything about a game's quiz except what "確定" does. */
export interface QuestionLayout<F extends string> {
  /** Centred on the canvas; without one the questions show over the scenes beneath. */
  board?: PictureRef<F>;
  /** A frame of the atlas "item", centred horizontally. */
  heading?: { frame: F; y: BoardY };
  /** Points for a right answer; 50 when absent. */
  pointsForRight?: number;
  /** "答題正確!積分 +50" and "答題錯誤!積分 +0" when absent. */
  feedback?: QuestionFeedback<F>;
  /** The button under an answer view. */
  confirm: QuestionConfirmButton<F>;
  /** The 300 ms guard between option clicks holds for the scene ("scene", the default) or per row. */
  clickGuard?: 'scene' | 'row';
  panelWidth: number;
  questionView: QuestionView;
  answerView: QuestionView;
  /** Vertical gap between the rows of a view. */
  rowGap: number;
  questionText: QuestionTextStyle;
  optionText: QuestionTextStyle;
  feedbackText: QuestionTextStyle;
  optionFrames: QuestionOptionFrames<F>;
  scrollTrack: QuestionColour;
  /** Questions asked before "確定" does `onConfirm`; earlier presses show the next question. */
  questionsPerVisit: number;
}

export interface QuestionProfile<F extends string> extends QuestionLayout<F> {
  onConfirm: QuestionConfirm;
}

/** "確定" on "btn_1" at y 1100, under the answers of the games with a board. */
export const BOARD_CONFIRM: Readonly<QuestionConfirmButton<SharedFrame<'catch' | 'flip' | 'squirrel' | 'sort'>>> = {
  frame: 'btn_1',
  y: 1100,
  labelSize: 48,
  color: BOARD_BUTTON_LABEL_COLOR,
  label: '確定',
};

/** Catch, Flip and Squirrel games: the wooden board of the atlas, one question per visit. */
export const WOOD_BOARD_QUESTIONS: Readonly<QuestionLayout<SharedFrame<'catch' | 'flip' | 'squirrel'>>> = {
  board: { frame: 'board_1' },
  confirm: BOARD_CONFIRM,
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

/** A game's question screen: a layout plus what its "確定" does. */
export function questionScreen<F extends string>(
  layout: Readonly<QuestionLayout<F>>,
  onConfirm: QuestionConfirm,
): QuestionProfile<F> {
  return { ...layout, onConfirm };
}
