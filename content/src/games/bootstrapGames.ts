import { bootstrapGame } from '../framework/bootstrap';
import { isPlayable } from '../framework/GameProfile';
import { GameShell } from '../framework/GameShell';
import { GAME_PROFILES } from '../../generated/gameProfiles';

/** Runs every game's page bootstrap; each acts only on its own page, and a game whose play is not built yet builds no game. */
export function bootstrapGames(): void {
  for (const profile of Object.values(GAME_PROFILES)) {
    bootstrapGame(profile, (gameElement) =>
      isPlayable(profile) ? new GameShell(profile, profile.scenes, gameElement) : undefined,
    );
  }
}
