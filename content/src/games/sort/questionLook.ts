import type { FrameOf } from '../../framework/atlas';
import { BOARD_CONFIRM, type QuestionLayout } from '../../framework/question/QuestionProfile';

/** The Sort game's question screen: the separate board image, dark texts, three questions per visit. */
export const SORT_QUESTIONS: Readonly<QuestionLayout<FrameOf<'sort'>>> = {
  board: { image: 'board' },
  confirm: BOARD_CONFIRM,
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

