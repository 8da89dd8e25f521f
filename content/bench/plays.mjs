// Each game's heaviest screen and how to reach it from its rules screen, as page-side script
// bodies: the Chromium benchmark runs them through Playwright, the real program's through
// WebDriver. `start` opens the play; `then`, run once "Main" is running, sets the screen up.
// Every game of the game list is measured; one that is not named below, in its play as it starts.
import { GAMES } from '../src/games.mjs';

const START_PLAY = "window.game.scene.getScene('Menu').scene.start('Hud').launch('Main');";

/** The screens that are heavier than a play as it starts, by game, with the label they print under. */
const HEAVIER_SCREENS = {
  // The squirrel touches nothing, so that no scroll opens a question and no log ends the play;
  // the trunk, the spawns and the falling objects run as in any play.
  squirrel: {
    then: "window.game.scene.getScene('Main').player.disableBody(false, false);",
  },
  // A wrong pair turned up and back again and again (distractors never pair), so that cards turn
  // and the tag fades in most of the measured steps.
  flip: {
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
  quiz: {
    label: 'Quiz hall',
    then: "window.game.registry.get('data').addPoint(600); window.game.scene.getScene('Hud').toRedeem();",
  },
};

export const PLAYS = Object.fromEntries(
  GAMES.map(({ name }) => {
    const { label = name[0].toUpperCase() + name.slice(1), then } = HEAVIER_SCREENS[name] ?? {};
    return [label, { page: `${name}.html`, start: START_PLAY, then }];
  }),
);
