import { bootstrapGame } from '../framework/bootstrap';
import { isPlayable, type GameName, type GameProfile } from '../framework/GameProfile';
import { GameShell } from '../framework/GameShell';
import { catchProfile } from './catch/profile';
import { flipProfile } from './flip/profile';
import { quizGameProfile } from './quiz/profile';
import { sortProfile } from './sort/profile';
import { squirrelProfile } from './squirrel/profile';

const PROFILES: { readonly [N in GameName]: GameProfile<N> } = {
  squirrel: squirrelProfile,
  sort: sortProfile,
  catch: catchProfile,
  flip: flipProfile,
  quiz: quizGameProfile,
};

/** Runs every game's page bootstrap; each acts only on its own page, and a game whose play is not built yet builds no game. */
export function bootstrapGames(): void {
  for (const profile of Object.values(PROFILES)) {
    bootstrapGame(profile, (gameElement) =>
      isPlayable(profile) ? new GameShell(profile, profile.scenes, gameElement) : undefined,
    );
  }
}
