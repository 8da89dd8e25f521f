// Test stand-in for the system's browser: registered for http and https addresses in a test's
// wine prefix, it writes the address it is asked to open, a line each, to the file that
// FERNWAY_TEST_LOG names, and ends.
//
//   record_open.exe ADDRESS
#include <windows.h>

#include <cstdio>
#include <string>

#include "text.hpp"

int wmain(int argc, wchar_t** argv) {
  wchar_t path[MAX_PATH] = {};
  if (argc != 2 || GetEnvironmentVariableW(L"FERNWAY_TEST_LOG", path, MAX_PATH) == 0) return 2;
  FILE* file = _wfopen(path, L"ab");
  if (file == nullptr) return 3;
  std::fputs(("opened " + fernway::win32::narrow(argv[1]) + "\n").c_str(), file);
  std::fclose(file);
  return 0;
}
