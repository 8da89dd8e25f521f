import { bootstrapGame } from '../framework/bootstrap';
import { isPlayable, type PageProfile } from '../framework/GameProfile';
import { GameShell } from '../framework/GameShell';
import { catchProfile } from './catch/profile';
import { flipProfile } from './flip/profile';
import { quizGameProfile } from './quiz/profile';
import { sortProfile } from './sort/profile';
import { squirrelProfile } from './squirrel/profile';

/** In this order every game's page bootstrap runs; each acts only on its own page. */
const GAMES: readonly PageProfile[] = [squirrelProfile, quizGameProfile, sortProfile, catchProfile, flipProfile];

/** Runs every game's page bootstrap; a game whose play is not built yet builds no game. */
export function bootstrapGames(): void {
  for (const profile of GAMES) {
    bootstrapGame(profile, (gameElement) =>
      isPlayable(profile) ? new GameShell(profile, profile.createMain, gameElement) : undefined,
    );
  }
}
