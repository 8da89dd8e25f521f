// The program's import table against the calls it may make (imports.txt): a call that the
// oldest supported Windows lacks would stop the program before its first line runs, with the
// system's "entry point not found".
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

const program = process.env.FERNWAY_PROGRAM;
const objdump = process.env.FERNWAY_OBJDUMP;
const allowed = process.env.FERNWAY_IMPORTS;

// "DLL!function" for each entry of the import table, as objdump prints it: a "DLL Name:" line,
// then a line a function (address, hint, name).
function imports(exe) {
  const found = new Set();
  let dll = null;
  const text = execFileSync(objdump, ['-p', exe], { encoding: 'utf8', maxBuffer: 64 << 20 });
  for (const line of text.split('\n')) {
    const named = line.match(/^\s*DLL Name: (\S+)/);
    const entry = line.match(/^\t[0-9a-f]+\t\s*\d+\s+(\S+)$/);
    if (named) dll = named[1];
    else if (dll && entry) found.add(`${dll}!${entry[1]}`);
    else if (line.trim() === '') dll = null;
  }
  return found;
}

// The list: the minimum build, and each call with the build that brought it (none: older).
function allowList(file) {
  const calls = new Map();
  let minimum = null;
  for (const raw of readFileSync(file, 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [name, build] = line.split(/\s+/);
    if (name === 'minimum') minimum = build;
    else calls.set(name, build ?? null);
  }
  return { minimum, calls };
}

const buildNumber = (version) => Number(version.split('.')[2]);

test('the program imports only calls that the oldest supported Windows has', () => {
  assert.ok(program && objdump && allowed, 'the program, objdump and the list are named');
  const { minimum, calls } = allowList(allowed);
  assert.match(minimum ?? '', /^10\.0\.\d+$/);
  const imported = imports(program);
  assert.ok(imported.size > 100, `read ${imported.size} imports`);
  assert.deepEqual([...imported].filter((call) => !calls.has(call)), [],
    'imported, but not checked against the minimum (imports.txt)');
  assert.deepEqual([...calls.keys()].filter((call) => !imported.has(call)), [],
    'listed, but no longer imported');
  const newer = [...calls]
    .filter(([, build]) => build && buildNumber(build) > buildNumber(minimum));
  assert.deepEqual(newer, [], `newer than ${minimum}`);
});
