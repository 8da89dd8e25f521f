// Each game's heaviest screen and how to reach it from its rules screen, as page-side script
// bodies: the Chromium benchmark runs them through Playwright, the real program's through
// WebDriver. `start` opens the play; `then`, run once "Main" is running, sets the screen up.
const START_PLAY = "window.game.scene.getScene('Menu').scene.start('Hud').launch('Main');";

export const PLAYS = {
  Catch: { page: 'catch.html', start: START_PLAY },
  // The squirrel touches nothing, so that no scroll opens a question and no log ends the play;
  // the trunk, the spawns and the falling objects run as in any play.
  Squirrel: {
    page: 'squirrel.html',
    start: START_PLAY,
    then: "window.game.scene.getScene('Main').player.disableBody(false, false);",
  },
  Sort: { page: 'sort.html', start: START_PLAY },
  // A wrong pair turned up and back again and again (distractors never pair), so that cards turn
  // and the tag fades in most of the measured steps.
  Flip: {
    page: 'flip.html',
    start: START_PLAY,
    then: `{
      const main = window.game.scene.getScene('Main');
      const [march, september] = ['card_4', 'card_7'].map((id) => main.grid.cards.find((c) => c.cardData.id === id));
      const again = async () => {
        await main.grid.choose(march);
        await main.grid.choose(september);
        main.time.delayedCall(100, again);
      };
      void again();
    }`,
  },
  // Six right answers' worth of coins and the hall open, as after the trials.
  'Quiz hall': {
    page: 'quiz.html',
    start: START_PLAY,
    then: "window.game.registry.get('data').addPoint(600); window.game.scene.getScene('Hud').toRedeem();",
  },
};
