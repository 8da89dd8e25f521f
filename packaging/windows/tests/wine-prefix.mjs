// What an installer left in a wine prefix: the files of its drive C and its registry keys.
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';

import { run } from '../../../host/tests/program/display.mjs';
import { wine } from '../../../host/tests/win32/wine.mjs';

// Every file and folder under `root`, relative to it.
export function listTree(root, from = root, found = []) {
  for (const entry of readdirSync(from, { withFileTypes: true })) {
    const full = path.join(from, entry.name);
    found.push(path.relative(root, full));
    if (entry.isDirectory() && !entry.isSymbolicLink()) listTree(root, full, found);
  }
  return found.sort();
}

// Each key of a `reg export` file (UTF-16 with a byte-order mark): key → value name → value.
export function parseRegExport(bytes) {
  const text = bytes.toString('utf16le').replace(/^\uFEFF/, '');
  const keys = {};
  let values = null;
  for (const line of text.split(/\r?\n/)) {
    const key = line.match(/^\[(.+)\]$/);
    if (key) keys[key[1]] = values = {};
    if (!values) continue;
    const string = line.match(/^"([^"]+)"="((?:[^"\\]|\\.)*)"$/);
    if (string) values[string[1]] = string[2].replace(/\\(.)/g, '$1');
    const dword = line.match(/^"([^"]+)"=dword:([0-9a-f]{8})$/);
    if (dword) values[dword[1]] = Number.parseInt(dword[2], 16);
  }
  return keys;
}

// The keys under `key` (itself among them), or {} when there is no such key.
export async function exportKey(key, env, prefix) {
  const file = path.join(prefix, 'exported.reg');
  const exported = await run(wine, ['reg', 'export', key, file, '/y'], env);
  return exported.code === 0 ? parseRegExport(readFileSync(file)) : {};
}

// Wine keeps characters outside ASCII in its registry files as \xHHHH.
export const wineRegText = (text) =>
  [...text].map((c) => (c.codePointAt(0) < 0x80 ? c : `\\x${c.codePointAt(0).toString(16)}`)).join('');
