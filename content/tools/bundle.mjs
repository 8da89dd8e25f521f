// Bundles the page scripts: js/main.js (our code) and js/vendors.js (the libraries).
//
// Our code imports Phaser and the rex components by their package paths, which keeps the
// types. In main.js those imports are rewritten to read from one global filled by vendors.js,
// and vendors.js is generated to hold exactly the rex modules that main.js asked for.
import * as esbuild from 'esbuild';
import { readFile, writeFile, mkdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const VENDOR_GLOBAL = '__fernwayVendors';
// Phaser as our pages use it: only the parts the games need (see the file).
const PHASER_NAMESPACE = fileURLToPath(new URL('./phaser-namespace.cjs', import.meta.url));
const REX_PREFIX = 'phaser3-rex-plugins/';

// Phaser is built from its sources so that features we never use stay out: its namespace is our
// own list of the parts the games use (tools/phaser-namespace.cjs), with no audio (games run with
// noAudio), no Matter physics, no 3D camera, no Instant Games.
const PHASER_DEFINES = {
  WEBGL_RENDERER: 'true',
  CANVAS_RENDERER: 'true',
  WEBGL_DEBUG: 'false',
  EXPERIMENTAL: 'false',
  PLUGIN_3D: 'false',
  PLUGIN_CAMERA3D: 'false',
  PLUGIN_FBINSTANT: 'false',
  FEATURE_SOUND: 'false',
};

function vendorGlobalsPlugin(usedRexPaths) {
  return {
    name: 'vendor-globals',
    setup(build) {
      build.onResolve({ filter: /^phaser$/ }, () => ({ path: 'phaser', namespace: 'vendor-global' }));
      build.onResolve({ filter: /^phaser3-rex-plugins\// }, (args) => {
        usedRexPaths.add(args.path);
        return { path: args.path, namespace: 'vendor-global' };
      });
      // Rex files are ES modules with a default export; our package is "type": "module", so
      // esbuild would hand a CommonJS stand-in's whole namespace to a default import.
      build.onLoad({ filter: /.*/, namespace: 'vendor-global' }, (args) => ({
        contents: args.path.startsWith(REX_PREFIX)
          ? `export default window.${VENDOR_GLOBAL}[${JSON.stringify(args.path)}].default;`
          : `module.exports = window.${VENDOR_GLOBAL}[${JSON.stringify(args.path)}];`,
        loader: 'js',
      }));
    },
  };
}

// Parts of Phaser we never use, replaced by empty modules: Matter physics, and the WebGL
// debugger that Phaser only requires when WEBGL_DEBUG is on.
function withoutUnusedPhaserParts() {
  return {
    name: 'phaser-without-unused-parts',
    setup(build) {
      build.onResolve({ filter: /matter-js|^phaser3spectorjs$/ }, (args) =>
        args.importer.includes(`${path.sep}phaser${path.sep}src${path.sep}`)
          ? { path: args.path, namespace: 'empty' }
          : undefined,
      );
      build.onLoad({ filter: /.*/, namespace: 'empty' }, () => ({ contents: 'module.exports = {};' }));
    },
  };
}

// Phaser's sources test its build flags as `if (typeof WEBGL_DEBUG)`, which its own webpack
// build replaces whole. esbuild cannot define a `typeof` expression, and with the plain flag
// defined `typeof false` is "boolean", a true test: the WebGL renderer then asks for its
// debugger and fails. So the `typeof` tests are rewritten to the flags' values in the sources.
function phaserBuildFlags() {
  const names = Object.keys(PHASER_DEFINES).join('|');
  const test = new RegExp(`typeof (${names})\\b`, 'g');
  return {
    name: 'phaser-build-flags',
    setup(build) {
      build.onLoad({ filter: /[\\/]phaser[\\/]src[\\/].*\.js$/ }, async (args) => {
        const source = await readFile(args.path, 'utf8');
        return { contents: source.replace(test, (_m, name) => PHASER_DEFINES[name]), loader: 'js' };
      });
    },
  };
}

function vendorEntry(rexPaths) {
  const lines = [
    `import Phaser from ${JSON.stringify(PHASER_NAMESPACE)};`,
    'window.Phaser = Phaser;',
    `const vendors = { phaser: Phaser };`,
  ];
  // Phaser must be global before any rex module runs: imports are hoisted, so each rex
  // module is loaded by require() after the assignment above.
  for (const p of [...rexPaths].sort()) {
    lines.push(`vendors[${JSON.stringify(p)}] = require(${JSON.stringify(p)});`);
  }
  lines.push(`window.${VENDOR_GLOBAL} = vendors;`);
  return lines.join('\n');
}

async function licenceNotices(metafile, contentDir) {
  const packages = new Set();
  for (const input of Object.keys(metafile.inputs)) {
    const m = input.match(/node_modules\/((?:@[^/]+\/)?[^/]+)\//);
    if (m) packages.add(m[1]);
  }
  const parts = [];
  for (const name of [...packages].sort()) {
    const dir = path.join(contentDir, 'node_modules', name);
    const pkg = JSON.parse(await readFile(path.join(dir, 'package.json'), 'utf8'));
    let text = '';
    for (const file of ['LICENSE', 'LICENSE.md', 'LICENSE.txt', 'license', 'license.md']) {
      try {
        text = await readFile(path.join(dir, file), 'utf8');
        break;
      } catch {
        // try the next spelling
      }
    }
    if (!text) throw new Error(`no licence file found for bundled package ${name}`);
    parts.push(`${name} ${pkg.version} (${pkg.license})\n\n${text.trim()}\n`);
  }
  return parts.join('\n' + '-'.repeat(72) + '\n\n');
}

export async function bundleScripts({ contentDir, outDir, minify = true }) {
  const jsDir = path.join(outDir, 'js');
  await mkdir(jsDir, { recursive: true });
  const usedRex = new Set();
  await esbuild.build({
    entryPoints: [path.join(contentDir, 'src/main.ts')],
    outfile: path.join(jsDir, 'main.js'),
    bundle: true,
    format: 'iife',
    target: 'es2020',
    minify,
    legalComments: 'none',
    plugins: [vendorGlobalsPlugin(usedRex)],
    logLevel: 'warning',
  });

  const vendors = await esbuild.build({
    stdin: { contents: vendorEntry(usedRex), resolveDir: contentDir, loader: 'js' },
    outfile: path.join(jsDir, 'vendors.js'),
    bundle: true,
    format: 'iife',
    target: 'es2020',
    minify,
    // phaser.js ends with `global.Phaser = Phaser`, written for webpack's `global`.
    define: { ...PHASER_DEFINES, global: 'window' },
    legalComments: 'none',
    metafile: true,
    plugins: [withoutUnusedPhaserParts(), phaserBuildFlags()],
    logLevel: 'warning',
  });
  await writeFile(
    path.join(jsDir, 'vendors.js.LICENSE.txt'),
    await licenceNotices(vendors.metafile, contentDir),
  );
}
