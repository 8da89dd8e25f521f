// Who the program is, as the root CMakeLists.txt names it once; CTest hands it to every test
// that needs it (FERNWAY_IDENTITY_ENV there).
import assert from 'node:assert/strict';

const { FERNWAY_PRODUCT_NAME, FERNWAY_COMPANY, FERNWAY_VERSION, FERNWAY_IDENTIFIER } = process.env;
assert.ok(
  FERNWAY_PRODUCT_NAME && FERNWAY_COMPANY && FERNWAY_VERSION && FERNWAY_IDENTIFIER,
  'FERNWAY_PRODUCT_NAME, FERNWAY_COMPANY, FERNWAY_VERSION and FERNWAY_IDENTIFIER must be set',
);

// The product name is the window's title too.
export const PRODUCT_NAME = FERNWAY_PRODUCT_NAME;
export const COMPANY = FERNWAY_COMPANY;
export const VERSION = FERNWAY_VERSION;
export const IDENTIFIER = FERNWAY_IDENTIFIER;
