import Phaser from 'phaser';
import type ScrollablePanel from 'phaser3-rex-plugins/templates/ui/scrollablepanel/ScrollablePanel.js';
import type Sizer from 'phaser3-rex-plugins/templates/ui/sizer/Sizer.js';
import type { GameContext, QuestionDealer } from '../GameContext';
import type { ProfileWith } from '../GameProfile';
import type { FocusTarget, ScreenKey } from '../keys/FocusTarget';
import { SceneFlow } from '../SceneFlow';
import { SceneKey } from '../SceneKeys';
import { addBoard, resolveY } from '../scenes/board';
import type { GameDataStore } from '../rules/GameDataStore';
import { isRightChoice, type Question } from '../rules/questions';
import { Button } from '../widgets/Button';
import { addMarkupText, type MarkupText, type MarkupTextStyle } from '../widgets/markupText';
import { addNineSlicePicture, setNineSliceFrame, type NineSlicePicture } from '../widgets/nineSlicePicture';
import { wrapText } from '../widgets/wrapText';
import type {
  QuestionConfirmButton,
  QuestionFeedback,
  QuestionProfile,
  QuestionTextStyle,
  QuestionView,
} from './QuestionProfile';
import type { RexUiPlugin } from '../widgets/RexUiPlugin';
import type { QuizStart, ResultStart } from '../rules/resultScore';
import { ATLAS_KEY } from '../atlas';
import { plainWords } from '../access/plainWords';
import { speakAs } from '../access/spoken';

const DEFAULT_POINTS_FOR_RIGHT = 50;
const LINE_SPACING = 10;
/** Space left of the content; the scroll bar and its gap mirror it on the right. */
const SIDE_SPACE = 16;
const OPTION_PADDING = { left: 32, right: 32, top: 24, bottom: 24 };
/** Wrap widths are the panel width less these. */
const QUESTION_WRAP_INSET = 32;
const OPTION_WRAP_INSET = 96;
const RIGHT_OPTION_WRAP_INSET = 64;
const FEEDBACK_GAP = 10;
const ROW_CLICK_GUARD_MS = 300;
const SCROLL_BAR = { width: 8, radius: 4, thumbHeight: 150, gap: 8 };
/** Content drags only after this many pixels, so a tap on a row stays a click. */
const DRAG_THRESHOLD = 10;
const WHEEL_SPEED = 0.3;
const DEFAULT_FEEDBACK: QuestionFeedback<string> = {
  right: `答題正確!積分 +${DEFAULT_POINTS_FOR_RIGHT}`,
  wrong: '答題錯誤!積分 +0',
};
const RIGHT_OPTION_PREFIX = '正解是：';
/** Keys that choose the options in order: 1 to 4, or A to D. */
const OPTION_KEYS: ReadonlyArray<readonly string[]> = [
  ['1', 'a'],
  ['2', 'b'],
  ['3', 'c'],
  ['4', 'd'],
];
/** Up and Down scroll a view taller than its panel by this much. */
const SCROLL_KEY_STEP = 80;

/** One option row of the open question, as its click zone knows it. */
interface OptionRow {
  readonly index: number;
  readonly text: string;
  readonly right: boolean;
  clicked: boolean;
  readonly background: NineSlicePicture;
  readonly label: MarkupText;
  readonly question: Question;
  readonly zone: Phaser.GameObjects.Zone;
  /** When this row last took a click, for games that guard each row on its own. */
  lastClickAt: number;
  /** The row as Tab reaches it. */
  target?: FocusTarget;
}

/**
 * The question scene (key "Quiz"): multiple-choice questions over the frozen play. A chosen
 * option is marked right or wrong (50 points for a right one unless the profile says otherwise)
 * and "確定" leads on as the game's profile says. A game may extend it through the protected
 * hooks: the button's label, what follows an answer and what ends a visit.
 */
export class QuestionScene extends Phaser.Scene {
  declare readonly rexUI: RexUiPlugin;

  protected store?: GameDataStore<'point'>;
  private dealer?: QuestionDealer;
  private view?: ScrollablePanel;
  private confirmButton?: Button;
  /** The rows of the open question; none while an answer shows. */
  private rows: OptionRow[] = [];
  /** Questions answered during this visit. */
  private answered = 0;
  private lastRowClickAt = Number.NEGATIVE_INFINITY;
  /** When the open question showed: the game's time and the number of the last key press then. */
  private shown = { at: 0, press: 0 };
  /** Handed on to "Result" by the last "確定": what the scene that ended the play knew. */
  private resultStart: ResultStart = {};

  constructor(
    protected readonly context: GameContext,
    protected readonly profile: ProfileWith<'question'>,
  ) {
    super({ key: SceneKey.Quiz });
  }

  protected get question(): QuestionProfile<string> {
    return this.profile.question;
  }

  init(data?: QuizStart): void {
    this.resultStart = data?.result ?? {};
  }

  create(): void {
    this.store = this.context.store;
    this.dealer = this.context.dealer;
    this.view = undefined;
    this.confirmButton = undefined;
    this.answered = 0;
    this.lastRowClickAt = Number.NEGATIVE_INFINITY;
    // The rows lie over the panel's drag sensor; both must hear the pointer.
    this.input.setTopOnly(false);

    this.drawBoard();
    this.showQuestion();
    this.context.keys.declare(this, {
      targets: () => (this.confirmButton ? [this.confirmButton] : this.rows.flatMap((row) => row.target ?? [])),
      // "確定" is the answer's only way on.
      autofocus: () => this.confirmButton !== undefined,
      keys: this.keyMap(),
    });
  }

  /**
   * 1 to 4 and A to D choose as a click on that row does; Up and Down scroll the view. A question
   * can open in the middle of play, where the same letters steer or drop: an option key counts
   * only once the question has shown for a click guard's while, and only if it went down after
   * the question showed.
   */
  private keyMap(): ScreenKey[] {
    const choose = OPTION_KEYS.map((keys, index): ScreenKey => ({
      keys,
      action: (_focus, press) => {
        const row = this.rows[index];
        const settled = this.game.loop.time - this.shown.at >= ROW_CLICK_GUARD_MS;
        if (row && takesClick(row) && settled && press > this.shown.press) this.chooseOption(row);
      },
    }));
    const scroll = (keys: string[], by: number): ScreenKey => ({
      keys,
      action: () => {
        if (this.view) this.view.childOY += by;
      },
    });
    return [...choose, scroll(['ArrowUp'], SCROLL_KEY_STEP), scroll(['ArrowDown'], -SCROLL_KEY_STEP)];
  }

  private drawBoard(): void {
    const { layout } = this.profile;
    const quiz = this.question;
    if (!quiz.board) return;
    const board = addBoard(this, layout, quiz.board);
    if (quiz.heading) this.add.image(layout.cX, resolveY(quiz.heading.y, board), ATLAS_KEY, quiz.heading.frame);
  }

  private showQuestion(): void {
    const question = this.dealer?.getNext();
    if (!question) return;
    const { column, rows } = this.buildColumn(question);
    const panel = this.buildPanel(column, this.question.questionView);
    this.view = panel;
    this.rows = rows;
    // The game's time, not the scene's: a scene's clock stands still from its last visit until it runs.
    this.shown = { at: this.game.loop.time, press: this.context.keys.presses };
    for (const row of rows) this.makeClickable(row, panel);
  }

  private makeClickable(row: OptionRow, panel: ScrollablePanel): void {
    const { zone } = row;
    zone.setInteractive({ useHandCursor: true });
    zone.on(Phaser.Input.Events.GAMEOBJECT_POINTER_UP, (pointer: Phaser.Input.Pointer) => {
      // A drag that scrolled the content is no click, nor is a release on a row scrolled out of
      // view; where nothing can scroll, a tap that slid a little still chooses.
      if (panel.isOverflow && pointer.getDistance() >= DRAG_THRESHOLD) return;
      if (!isInView(panel, pointer)) return;
      this.chooseOption(row);
    });
    row.target = {
      object: zone,
      // A key while the row takes no input is dropped, as a click would be.
      keyDown: () => {
        if (takesClick(row)) this.chooseOption(row);
      },
      reveal: () => scrollIntoView(panel, zone),
      access: () => ({ role: 'radio', name: plainWords(row.label.text), checked: row.clicked, covers: [row.label] }),
    };
  }

  private chooseOption(row: OptionRow): void {
    if (row.clicked) return;
    const quiz = this.question;
    const now = this.time.now;
    const lastClickAt = quiz.clickGuard === 'row' ? row.lastClickAt : this.lastRowClickAt;
    if (now - lastClickAt < ROW_CLICK_GUARD_MS) return;
    row.lastClickAt = now;
    this.lastRowClickAt = now;

    row.clicked = true;
    row.zone.disableInteractive();
    setNineSliceFrame(row.background, row.right ? quiz.optionFrames.right : quiz.optionFrames.wrong);
    row.label.setColor('#fff');
    this.view?.destroy();
    this.view = undefined;
    this.rows = [];

    this.answered += 1;
    this.showAnswer(row.question, row.index);
    if (row.right) this.store?.addPoint(quiz.pointsForRight ?? DEFAULT_POINTS_FOR_RIGHT);
    this.afterAnswer(row.right);
  }

  /** Runs after a choice, once its answer view shows and its points are added. */
  protected afterAnswer(_right: boolean): void {}

  /** The label of the button under an answer, decided as the answer view is built. */
  protected confirmLabel(): string {
    return this.confirmLook().label;
  }

  /** What the button under the visit's last answer does: as the profile says. */
  protected finishVisit(): void {
    const next = this.question.onConfirm;
    if (next.kind === 'result') {
      const start: ResultStart = next.outcome ? { ...this.resultStart, outcome: next.outcome } : this.resultStart;
      this.scene.start(SceneKey.Result, start);
    } else {
      new SceneFlow(this).resume([SceneKey.Hud, SceneKey.Main]);
      this.scene.stop();
    }
  }

  private confirmLook(): QuestionConfirmButton<string> {
    return this.question.confirm;
  }

  private showAnswer(question: Question, chosen: number): void {
    const { layout } = this.profile;
    const quiz = this.question;
    const { column } = this.buildColumn(question, chosen);
    const right = isRightChoice(question, chosen);
    const feedbackStyle = this.textStyle(quiz.feedbackText, 'center');
    const texts = quiz.feedback ?? DEFAULT_FEEDBACK;
    const feedback = this.rexUI.add.sizer({ orientation: 'y', space: { item: FEEDBACK_GAP } });
    const verdict = addMarkupText(this, 0, 0, `[b]${right ? texts.right : texts.wrong}[/b]`, feedbackStyle);
    announceOnShow(verdict);
    if (right && texts.rightIcon) {
      const line = this.rexUI.add.sizer({ orientation: 'x', space: { item: FEEDBACK_GAP } });
      line.add(this.add.image(0, 0, ATLAS_KEY, texts.rightIcon)).add(verdict);
      feedback.add(line, { align: 'center' });
    } else {
      feedback.add(verdict, { align: 'center' });
    }
    if (!right) {
      const rightOption = question.options[question.answer - 1] ?? '';
      const width = quiz.panelWidth - RIGHT_OPTION_WRAP_INSET;
      const line = wrapText(this, RIGHT_OPTION_PREFIX + rightOption, width, this.measureStyle(quiz.feedbackText));
      const correction = addMarkupText(this, 0, 0, `[b]${line}[/b]`, feedbackStyle);
      announceOnShow(correction);
      feedback.add(correction, { align: 'center' });
    }
    column.add(feedback, { align: 'center' });
    const panel = this.buildPanel(column, quiz.answerView);
    panel.scrollToBottom();
    this.view = panel;

    const look = this.confirmLook();
    this.confirmButton = new Button(this, layout.cX, look.y, { labelOffsetY: look.labelOffsetY })
      .setImage(ATLAS_KEY, look.frame)
      .setLabel(look.labelSize, look.color, this.confirmLabel())
      .onClick(() => this.confirm());
  }

  private confirm(): void {
    const quiz = this.question;
    if (this.answered < quiz.questionsPerVisit) {
      this.view?.destroy();
      this.view = undefined;
      this.confirmButton?.destroy();
      this.confirmButton = undefined;
      this.showQuestion();
      return;
    }
    this.finishVisit();
  }

  /**
   * The question and its options as one column; with `chosen`, that option is marked right or
   * wrong and no row gets a click zone's input.
   */
  private buildColumn(question: Question, chosen?: number): { column: Sizer; rows: OptionRow[] } {
    const quiz = this.question;
    const column = this.rexUI.add.sizer({ orientation: 'y', space: { item: quiz.rowGap } });

    const questionText = wrapText(
      this,
      question.text,
      quiz.panelWidth - QUESTION_WRAP_INSET,
      this.measureStyle(quiz.questionText),
    );
    const asked = addMarkupText(this, 0, 0, `[b]${questionText}[/b]`, this.textStyle(quiz.questionText, 'center'));
    // Each question is announced as it opens, the Sort game's second and third too.
    if (chosen === undefined) announceOnShow(asked);
    column.add(asked, { align: 'center' });

    const rows: OptionRow[] = [];
    const optionWidth = quiz.panelWidth - OPTION_WRAP_INSET;
    const optionMeasure = this.measureStyle(quiz.optionText);
    question.options.forEach((option, index) => {
      const right = isRightChoice(question, index);
      const frame =
        chosen !== index
          ? quiz.optionFrames.plain
          : right
            ? quiz.optionFrames.right
            : quiz.optionFrames.wrong;
      // Sized by the row's sizer at layout.
      const background = addNineSlicePicture(this, 0, 0, ATLAS_KEY, frame, 1, 1, ...insets(quiz.optionFrames.inset));
      const label = addMarkupText(
        this,
        0,
        0,
        `[b]${wrapText(this, option, optionWidth, optionMeasure)}[/b]`,
        this.textStyle(quiz.optionText, 'left'),
      );
      if (chosen === index) {
        // The option shows as chosen by its colour alone; a screen reader says so in words.
        const said = `${plainWords(label.text)}（已選，${right ? '正確' : '錯誤'}）`;
        speakAs(label, { text: () => said });
      }
      const zone = this.add.zone(0, 0, 1, 1);
      const row = this.rexUI.add.sizer({ orientation: 'x', space: OPTION_PADDING });
      row.addBackground(background).addBackground(zone).add(label, { align: 'left' });
      column.add(row, { expand: true });
      rows.push({
        index,
        text: option,
        right,
        clicked: false,
        background,
        label,
        question,
        zone,
        lastClickAt: Number.NEGATIVE_INFINITY,
      });
    });
    return { column, rows };
  }

  /** A vertically scrolling panel around `column`, laid out, its bar hidden when all fits. */
  private buildPanel(column: Sizer, view: QuestionView): ScrollablePanel {
    const { layout } = this.profile;
    const quiz = this.question;
    const { rexUI } = this;
    const panel = rexUI.add.scrollablePanel({
      x: layout.cX,
      y: layout.cY + view.offsetY,
      width: quiz.panelWidth,
      height: view.height,
      scrollMode: 'y',
      panel: { child: column, mask: { padding: 1 } },
      slider: {
        track: rexUI.add.roundRectangle(
          0,
          0,
          SCROLL_BAR.width,
          SCROLL_BAR.width,
          SCROLL_BAR.radius,
          quiz.scrollTrack.color,
          quiz.scrollTrack.alpha,
        ),
        thumb: rexUI.add.roundRectangle(
          0,
          0,
          SCROLL_BAR.width,
          SCROLL_BAR.thumbHeight,
          SCROLL_BAR.radius,
          view.thumb.color,
          view.thumb.alpha,
        ),
        hideUnscrollableSlider: true,
      },
      scroller: { threshold: DRAG_THRESHOLD, slidingDeceleration: false, backDeceleration: false },
      mouseWheelScroller: { focus: false, speed: WHEEL_SPEED },
      space: { left: SIDE_SPACE, sliderY: SCROLL_BAR.gap },
    });
    panel.layout();
    return panel;
  }

  private textStyle(style: QuestionTextStyle, halign: 'left' | 'center'): MarkupTextStyle {
    return {
      fontFamily: this.profile.layout.font.tw,
      fontSize: `${style.fontSize}px`,
      color: style.color,
      halign,
      lineSpacing: LINE_SPACING,
    };
  }

  /** Every text of the scene is drawn bold, so it is measured bold. */
  private measureStyle(style: QuestionTextStyle): Phaser.Types.GameObjects.Text.TextStyle {
    return { fontFamily: this.profile.layout.font.tw, fontSize: `${style.fontSize}px`, fontStyle: 'bold' };
  }
}

/** Whether a row's click zone takes input now, as a pointer's click would need. */
function takesClick(row: OptionRow): boolean {
  return row.zone.active && row.zone.input?.enabled === true;
}

/** Scrolls the panel just far enough to show all of `object`. */
function scrollIntoView(panel: ScrollablePanel, object: Phaser.GameObjects.Components.GetBounds): void {
  const block = panel.getElement('scrollableBlock') as Phaser.GameObjects.Components.GetBounds | null;
  if (!block) return;
  const view = block.getBounds();
  const bounds = object.getBounds();
  if (bounds.top < view.top) panel.childOY += view.top - bounds.top;
  else if (bounds.bottom > view.bottom) panel.childOY -= bounds.bottom - view.bottom;
}

/** The live region says the text once it shows: a question, whether its answer was right. */
function announceOnShow(text: MarkupText): void {
  const said = plainWords(text.text);
  speakAs(text, { text: () => said, news: () => said });
}

function insets(n: number): [number, number, number, number] {
  return [n, n, n, n];
}

/** Whether the pointer is inside the panel's visible content area. */
function isInView(panel: ScrollablePanel, pointer: Phaser.Input.Pointer): boolean {
  const block = panel.getElement('scrollableBlock') as Phaser.GameObjects.Components.GetBounds | null;
  return block ? block.getBounds().contains(pointer.worldX, pointer.worldY) : true;
}
