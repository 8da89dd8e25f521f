// The vendor bundle holds only part of Phaser: everything our scripts and the rex components
// reach in it must be there, read from the scripts as served.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectNoErrors, openPage, useBrowserSession, waitForScene } from './harness.mjs';

// Classes the rex components test objects against only when the build has them.
const OPTIONAL_IN_REX = new Set(['BitmapText', 'Mesh', 'Shader', 'Video'].map((c) => `GameObjects.${c}`));

const session = useBrowserSession();

const served = async (file) => (await fetch(`${session.origin}/${file}`)).text();

// `Phaser.A.B` in the rex code (which reads the global), `<import>.default.A.B` in ours.
function phaserPaths(vendors, main) {
  const paths = new Set();
  for (const m of vendors.matchAll(/\bPhaser((?:\.[A-Za-z_$][\w$]*)+)/g)) paths.add(m[1].slice(1));
  for (const m of main.matchAll(/\.default(\.[A-Z][\w$]*(?:\.[A-Za-z_$][\w$]*)*)/g)) paths.add(m[1].slice(1));
  return [...paths].filter((p) => !OPTIONAL_IN_REX.has(p)).sort();
}

test('every Phaser path and game object factory our scripts use is in the vendor bundle', async () => {
  const [vendors, main] = await Promise.all([served('js/vendors.js'), served('js/main.js')]);
  const paths = phaserPaths(vendors, main);
  assert.ok(paths.includes('GameObjects.Image') && paths.includes('Utils.Objects.GetValue'), 'paths found');
  const factories = [...new Set([...main.matchAll(/\.(add|make)\.([A-Za-z_$][\w$]*)\(/g)].map((m) => `${m[1]}.${m[2]}`))];
  assert.ok(factories.includes('add.image') && factories.includes('make.text'), 'factories found');

  // The Catch page: its scenes have every plugin (arcade physics and the UI toolkit).
  const { page, context, errors } = await openPage(session.browser, `${session.origin}/catch.html`, {
    clockAt: Date.UTC(2025, 0, 6),
  });
  await waitForScene(page, 'Menu', { maxSteps: 1200 });
  const missing = await page.evaluate(
    ({ paths, factories }) => {
      const scene = window.game.scene.getScene('Menu');
      const makers = { add: [scene.add, scene.physics.add, scene.rexUI.add], make: [scene.make] };
      const made = (f) => {
        const [kind, name] = f.split('.');
        return makers[kind].some((m) => typeof m[name] === 'function');
      };
      return [
        ...paths.filter((p) => p.split('.').reduce((o, k) => o?.[k], window.Phaser) === undefined),
        ...factories.filter((f) => !made(f)),
      ];
    },
    { paths, factories },
  );
  assert.deepEqual(missing, []);
  expectNoErrors(errors);
  await context.close();
});
