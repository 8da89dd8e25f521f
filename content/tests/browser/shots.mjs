// Pictures of every screen of one play of each game (and of the home page), for comparing two
// builds byte for byte:  node tests/browser/shots.mjs <folder>
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { launchBrowser, openPage, startContentServer } from './harness.mjs';
import { openSeeded, PLAYS } from './plays.mjs';

const out = path.resolve(process.argv[2] ?? 'shots');
await mkdir(out, { recursive: true });
const server = await startContentServer();
const browser = await launchBrowser();
try {
  const home = await openPage(browser, `${server.origin}/`);
  await writeFile(path.join(out, 'home.png'), await home.page.screenshot());
  await home.context.close();
  for (const [name, play] of Object.entries(PLAYS)) {
    const { page, context } = await openSeeded(browser, server.origin, name);
    await play(page, async (screen) => {
      await writeFile(path.join(out, `${name} - ${screen}.png`), await page.screenshot());
    });
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
