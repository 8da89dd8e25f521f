// The program's own resources, read back the way Explorer and the loader read them: the icon
// group, the version record and the manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app_config.hpp"
#include "text.hpp"

namespace fernway::win32 {
namespace {

const std::wstring kProgram = widen(FERNWAY_PROGRAM);

class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(kProgram.c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << FERNWAY_PROGRAM;
  }
  void TearDown() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  std::string_view resource(const wchar_t* name, const wchar_t* type) const {
    HRSRC found = FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    const void* bytes = LockResource(LoadResource(module_, found));
    return {static_cast<const char*>(bytes), SizeofResource(module_, found)};
  }

  HMODULE module_ = nullptr;
};

#pragma pack(push, 2)
struct IconDirectoryEntry {
  BYTE width;
  BYTE height;
  BYTE colors;
  BYTE reserved;
  WORD planes;
  WORD bits;
  DWORD bytes;
  WORD id;
};
struct IconDirectory {
  WORD reserved;
  WORD type;
  WORD count;
  IconDirectoryEntry entries[1];
};
#pragma pack(pop)

TEST_F(ProgramResources, IconGroupHoldsSixPngImagesFrom16To256Pixels) {
  std::string_view group = resource(MAKEINTRESOURCEW(32512), RT_GROUP_ICON);
  ASSERT_GE(group.size(), 6u);
  const auto* directory = reinterpret_cast<const IconDirectory*>(group.data());
  EXPECT_EQ(directory->type, 1);
  ASSERT_EQ(directory->count, 6);
  ASSERT_EQ(group.size(), 6 + 6 * sizeof(IconDirectoryEntry));
  const std::array<int, 6> sizes{16, 24, 32, 48, 64, 256};
  for (int i = 0; i < 6; ++i) {
    const IconDirectoryEntry& entry = directory->entries[i];
    EXPECT_EQ(entry.width, sizes[i] % 256) << i;
    EXPECT_EQ(entry.height, sizes[i] % 256) << i;
    EXPECT_EQ(entry.bits, 32) << i;
    std::string_view image = resource(MAKEINTRESOURCEW(entry.id), RT_ICON);
    EXPECT_EQ(image.size(), entry.bytes) << i;
    EXPECT_TRUE(image.starts_with("\x89PNG\r\n\x1a\n")) << i;
  }
  // And the system makes an icon of it.
  HICON icon =
      static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(32512), IMAGE_ICON, 32, 32, 0));
  EXPECT_NE(icon, nullptr);
  if (icon != nullptr) DestroyIcon(icon);
}

TEST_F(ProgramResources, ManifestAsksForCommonControls6) {
  std::string_view manifest = resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
            std::string_view::npos)
      << manifest;
}

TEST(ProgramVersion, NamesTheProductCompanyAndVersionLanguageNeutral) {
  DWORD size = GetFileVersionInfoSizeW(kProgram.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<std::byte> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(kProgram.c_str(), 0, size, info.data()));

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(FERNWAY_VERSION_MINOR, FERNWAY_VERSION_MAJOR));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(0, FERNWAY_VERSION_PATCH));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  const auto* translation = static_cast<const WORD*>(value);
  EXPECT_EQ(translation[0], 0x0000);  // language neutral
  EXPECT_EQ(translation[1], 1200);    // UTF-16

  auto text = [&](std::wstring_view name) {
    const std::wstring path = L"\\StringFileInfo\\000004b0\\" + std::wstring(name);
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
      return std::string();
    return narrow(std::wstring_view(static_cast<const wchar_t*>(value), length - 1));
  };
  EXPECT_EQ(text(L"ProductName"), FERNWAY_PRODUCT_NAME);
  EXPECT_EQ(text(L"FileDescription"), FERNWAY_PRODUCT_NAME);
  EXPECT_EQ(text(L"CompanyName"), FERNWAY_COMPANY);
  EXPECT_EQ(text(L"FileVersion"), FERNWAY_VERSION);
  EXPECT_EQ(text(L"ProductVersion"), FERNWAY_VERSION);
}

}  // namespace
}  // namespace fernway::win32
