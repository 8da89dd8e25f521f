// What an installer left in a wine prefix: the files of its drive C and its registry keys.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, statSync } from 'node:fs';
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

import { VERSION } from '../../../host/tests/identity.mjs';

export { VERSION };

// The log of the installer and the uninstaller, in the Temp folder of the user who ran them:
// UTF-16 with one byte-order mark, each line "DATE TIME setup|uninstall VERSION: text" ending in
// CR LF. Returns the lines as "setup: text".
export function readLog(driveC) {
  const users = path.join(driveC, 'users');
  const [file] = readdirSync(users)
    .map((user) => path.join(users, user, 'Temp', 'fernway-setup.log'))
    .filter((candidate) => statSync(candidate, { throwIfNoEntry: false }));
  if (!file) return [];
  const bytes = readFileSync(file);
  assert.equal(bytes.readUInt16LE(0), 0xfeff, 'the log starts with a byte-order mark');
  const text = bytes.subarray(2).toString('utf16le');
  assert.ok(!text.includes('\uFEFF'), 'one byte-order mark, however often the log is added to');
  assert.ok(text.endsWith('\r\n'), text);
  return text.slice(0, -2).split('\r\n').map((line) => {
    const parts = line.match(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (setup|uninstall) (\S+): (.+)$/);
    assert.ok(parts, `a log line: ${line}`);
    assert.equal(parts[2], VERSION);
    return `${parts[1]}: ${parts[3]}`;
  });
}

// Wine keeps characters outside ASCII in its registry files as \xHHHH.
export const wineRegText = (text) =>
  [...text].map((c) => (c.codePointAt(0) < 0x80 ? c : `\\x${c.codePointAt(0).toString(16)}`)).join('');

// Sets the Windows version a prefix reports (`win10`, `win81`...). Wine 8 makes new prefixes
// Windows 7, below what the installers accept.
export async function setWindowsVersion(version, env) {
  const set = await run(wine, ['winecfg', '-v', version], env);
  assert.equal(set.code, 0, set.stderr);
  await run('wineserver', ['-w'], env);
}
