import { bootstrapGame } from '../framework/bootstrap';
import { GameShell } from '../framework/GameShell';
import { GAME_PROFILES } from '../../generated/gameProfiles';

/** Runs every game's page bootstrap; each acts only on its own page. */
export function bootstrapGames(): void {
  for (const profile of Object.values(GAME_PROFILES)) {
    bootstrapGame(profile, (gameElement) => new GameShell(profile, profile.scenes, gameElement));
  }
}
