// What every test file of the real program shares: the built program, one display and one
// WebKitWebDriver for the file, and a scratch folder, made before its tests and gone after.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { startDisplay } from './display.mjs';
import { startDriver, withProgram } from './webdriver.mjs';

export function programSuite(name) {
  const program = process.env.FERNWAY_PROGRAM;
  assert.ok(program, 'FERNWAY_PROGRAM must name the built program');
  const suite = {
    program,
    display: undefined,
    driver: undefined,
    scratch: undefined,
    // The built program on the home page, in a session of the driver; `exit` names its
    // exit-status file.
    withProgram: (exit, body) => withProgram(suite.driver, program, path.join(suite.scratch, `${exit}.exit`), body),
  };
  before(async () => {
    suite.scratch = await mkdtemp(path.join(os.tmpdir(), `fernway-${name}-`));
    suite.display = await startDisplay();
    suite.driver = await startDriver(suite.display.env);
  });
  after(async () => {
    await suite.driver?.stop();
    await suite.display?.stop();
    await rm(suite.scratch, { recursive: true, force: true });
  });
  return suite;
}
