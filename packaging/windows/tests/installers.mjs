// What the installer tests share: the packages and programs the build hands them, and where an
// installed program is listed, named by the identity in the root CMakeLists.txt.
import { IDENTIFIER } from '../../../host/tests/identity.mjs';

export { PRODUCT_NAME, VERSION } from '../../../host/tests/identity.mjs';

const env = process.env;
export const built = {
  setup: env.FERNWAY_SETUP,
  testSetup: env.FERNWAY_TEST_SETUP,
  msi: env.FERNWAY_MSI,
  olderMsi: env.FERNWAY_OLDER_MSI,
  program: env.FERNWAY_PROGRAM,
  loader: env.FERNWAY_SDK_LOADER,
  olderLoader: env.FERNWAY_OLDER_LOADER,
  testLoader: env.FERNWAY_TEST_LOADER,
  readDialog: env.FERNWAY_READ_DIALOG,
  notices: env.FERNWAY_NOTICES,
};

// The campaign's owner, as the list of installed programs shows it.
export const PUBLISHER = '碧溪鄉公所';
export const UNINSTALL = 'HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall';
// The setup program's entry there.
export const SETUP_KEY = `${UNINSTALL}\\${IDENTIFIER}`;
export { IDENTIFIER };
