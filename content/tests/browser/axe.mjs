// axe-core's WCAG 2.1 A and AA rules over a page, run inside it.
import { createRequire } from 'node:module';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const WCAG_21_AA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
/** The pages lock the viewport's zoom on purpose (a game's canvas fits the window): the one known departure. */
export const KNOWN_DEPARTURES = ['meta-viewport'];

/**
 * The violations axe finds on the page as it stands, but the known departures, as
 * "rule: target" lines. axe waits on timers of its own, so the page clock runs meanwhile,
 * a step at a time: pass `runSteps` for a page with a paused clock.
 */
export async function axeViolations(page, runSteps) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: AXE });
  const result = page.evaluate(
    (tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }),
    WCAG_21_AA,
  );
  let done = false;
  result.then(
    () => (done = true),
    () => (done = true),
  );
  while (runSteps && !done) await runSteps(1);
  const { violations } = await result;
  return violations
    .filter((v) => !KNOWN_DEPARTURES.includes(v.id))
    .flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} (${n.failureSummary?.split('\n')[1]?.trim() ?? v.help})`));
}
