// The SDK's loader as the program takes it: loaded by path, asked for the runtime's version,
// and every answer read the way the program must read it.
#include "webview2_loader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "text.hpp"

namespace fernway::win32 {
namespace {

const std::wstring kStandIn = widen(FERNWAY_FAKE_LOADER);

struct Answer {
  const wchar_t* setting;  // FERNWAY_TEST_RUNTIME for the stand-in
  std::optional<std::wstring> version;
  bool fails;
};

class RuntimeVersion : public ::testing::TestWithParam<Answer> {
 protected:
  void TearDown() override { SetEnvironmentVariableW(L"FERNWAY_TEST_RUNTIME", nullptr); }
};

TEST_P(RuntimeVersion, IsReadAsTheProgramNeedsIt) {
  const Answer& answer = GetParam();
  SetEnvironmentVariableW(L"FERNWAY_TEST_RUNTIME", answer.setting);
  const WebView2Loader loader(kStandIn);
  if (answer.fails) {
    EXPECT_THROW(loader.runtime_version(), std::runtime_error);
  } else {
    EXPECT_EQ(loader.runtime_version(), answer.version);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, RuntimeVersion,
                         ::testing::Values(Answer{L"installed", L"131.0.2903.40", false},
                                           Answer{L"not-found", std::nullopt, false},
                                           Answer{L"no-version", std::nullopt, false},
                                           Answer{L"denied", std::nullopt, true}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                           std::string name = narrow(info.param.setting);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Wine has no WebView2 runtime: the SDK's own loader finds none, as on a Windows machine
// without it.
TEST(WebView2Loader, TheSdkLoaderFindsNoRuntimeUnderWine) {
  const WebView2Loader loader(widen(FERNWAY_SDK_LOADER));
  EXPECT_EQ(loader.runtime_version(), std::nullopt);
}

TEST(WebView2Loader, AMissingOrWrongDllIsAnErrorNamingIt) {
  const struct {
    std::wstring path;
    const char* reason;
  } cases[] = {
      {kStandIn + L".missing", "cannot load WebView2Loader.dll: "},
      // A DLL that loads but is no WebView2 loader.
      {L"C:\\windows\\system32\\version.dll",
       "no GetAvailableCoreWebView2BrowserVersionString in WebView2Loader.dll: "},
  };
  for (const auto& loader : cases) {
    try {
      WebView2Loader{loader.path};
      ADD_FAILURE() << narrow(loader.path) << " loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(loader.reason)) << error.what();
    }
  }
}

// A fixed-version runtime counts only where its folder holds the runtime's executable: an empty
// or half-copied folder leaves the installed runtime in charge.
TEST(WebView2Loader, UsesTheFixedRuntimeBesideTheProgramOnlyWhenItIsThere) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring root =
      std::wstring(temp) + L"fernway-fixed-runtime-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring runtime = root + L"\\WebView2Runtime";
  const std::wstring executable = runtime + L"\\msedgewebview2.exe";
  CreateDirectoryW(root.c_str(), nullptr);
  EXPECT_EQ(fixed_runtime_folder(root), std::nullopt) << "no folder";
  CreateDirectoryW(runtime.c_str(), nullptr);
  EXPECT_EQ(fixed_runtime_folder(root), std::nullopt) << "an empty folder";
  CreateDirectoryW(executable.c_str(), nullptr);
  EXPECT_EQ(fixed_runtime_folder(root), std::nullopt) << "a folder by the executable's name";
  RemoveDirectoryW(executable.c_str());
  CloseHandle(CreateFileW(executable.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_EQ(fixed_runtime_folder(root), runtime);

  // The loader asks that runtime, as the stand-in writes down; one that has no version there
  // gives way to the installed runtime.
  const std::wstring log = root + L"\\loader.log";
  SetEnvironmentVariableW(L"FERNWAY_TEST_LOG", log.c_str());
  const WebView2Loader fixed(kStandIn, fixed_runtime_folder(root));
  EXPECT_EQ(fixed.runtime_folder(), runtime);
  EXPECT_EQ(fixed.runtime_version(), L"131.0.2903.40");
  SetEnvironmentVariableW(L"FERNWAY_TEST_RUNTIME", L"fixed-broken");
  const WebView2Loader broken(kStandIn, fixed_runtime_folder(root));
  EXPECT_EQ(broken.runtime_folder(), std::nullopt);
  EXPECT_EQ(broken.runtime_version(), L"131.0.2903.40");
  SetEnvironmentVariableW(L"FERNWAY_TEST_RUNTIME", nullptr);
  SetEnvironmentVariableW(L"FERNWAY_TEST_LOG", nullptr);
  std::string asked;
  if (FILE* file = _wfopen(log.c_str(), L"rb")) {
    char chunk[256];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
      asked.append(chunk, got);
    }
    std::fclose(file);
  }
  const std::string folder = "version " + narrow(runtime) + "\n";
  // Each loader asks once as it is made, then once for runtime_version().
  EXPECT_EQ(asked, folder + folder + folder + "version\n");

  DeleteFileW(log.c_str());
  DeleteFileW(executable.c_str());
  RemoveDirectoryW(runtime.c_str());
  RemoveDirectoryW(root.c_str());
}

}  // namespace
}  // namespace fernway::win32
