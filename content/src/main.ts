// The page script shared by the home page and every game page. Each part acts only on the pages
// it belongs to: every game bootstrap checks for its own game element, the site part for the home
// panel.
import { bootstrapGames } from './games/bootstrapGames';
import { startSite } from './site/startSite';

bootstrapGames();
startSite();
