/** Runs every game's page bootstrap; each acts only on its own page. */
export function bootstrapGames(): void {}
