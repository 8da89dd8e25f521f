// The SDK's loader as the program takes it: loaded by path, asked for the runtime's version,
// and every answer read the way the program must read it.
#include "webview2_loader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
}  // namespace fernway::win32
