// The version record of mevo.exe, read back from the executable's resources
// block by block, so that the order of its keys shows too.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// One block of a version record: its key, its value and the blocks in it.
struct Block {
  std::wstring key;
  // True when the block's type word is 1; its value length then counts 16-bit characters instead
  // of bytes.
  bool text = false;
  std::vector<std::uint8_t> value;
  std::vector<Block> children;

  // Reads the value as UTF-16 and drops the nulls at its end, so the ten bytes of "Mevo" and its
  // terminator compare equal to L"Mevo".
  std::wstring textValue() const {
    std::wstring result(reinterpret_cast<const wchar_t*>(value.data()), value.size() / 2);
    while (!result.empty() && result.back() == L'\0') result.pop_back();
    return result;
  }
};

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays. Offsets are counted from the start
// of the record, not of the block.
std::size_t aligned(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

// Reads a little-endian 16-bit number: bytes 09 04 give 0x0409. There is no bounds check, so at +
// 1 must lie inside the data.
std::uint16_t word(const std::uint8_t* bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Walks one block: three header words (length, value length, type), a null-terminated key,
// padding, the value, padding, then the child blocks, read by recursion. For "Translation" in a
// block at offset 0, the key fills 6 to 28, its null ends at 30, and the value starts at 32 and
// ends at 36.
Block readBlock(const std::uint8_t* bytes, std::size_t at, std::size_t end) {
  Block block;
  const std::size_t length = word(bytes, at);
  const std::size_t valueLength = word(bytes, at + 2);
  block.text = word(bytes, at + 4) == 1;
  // A child that claims more length than its parent has left is cut at the parent's end.
  const std::size_t blockEnd = std::min(end, at + length);
  std::size_t p = at + 6;
  while (p + 1 < blockEnd && word(bytes, p) != 0) {
    block.key += static_cast<wchar_t>(word(bytes, p));
    p += 2;
  }
  p = aligned(p + 2);
  // A text length of 5, "Mevo" with its null, is 10 bytes.
  const std::size_t valueBytes = block.text ? valueLength * 2 : valueLength;
  // A value that would run past the block is left empty. The offset still moves on, past the end,
  // so no children are read either.
  if (p + valueBytes <= blockEnd) block.value.assign(bytes + p, bytes + p + valueBytes);
  p = aligned(p + valueBytes);
  // Needs room for a whole six-byte header. A length of zero ends the loop, which could not
  // advance otherwise.
  while (p + 6 <= blockEnd && word(bytes, p) != 0) {
    block.children.push_back(readBlock(bytes, p, blockEnd));
    p = aligned(p + word(bytes, p));
  }
  return block;
}

std::wstring programFile() {
  wchar_t file[MAX_PATH];
  GetModuleFileNameW(nullptr, file, MAX_PATH);
  std::wstring folder(file);
  // The + 1 keeps the backslash, so the file name can be appended directly.
  folder.resize(folder.find_last_of(L'\\') + 1);
  return folder + L"mevo.exe";
}

class VersionRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loaded as data, the program is mapped for its resources without its code being run.
    module_ = LoadLibraryExW(programFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr) << "cannot read mevo.exe beside the test";
    // Type 16 is RT_VERSION. The language is primary 9 with sublanguage 1, shifted by ten bits:
    // 1024 + 9 = 1033, or 0x0409.
    HRSRC found = FindResourceExW(module_, MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(found, nullptr) << "no version record 1 in language 1033";
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module_, found)));
    // The bytes belong to the module, but readBlock copies keys and values, so record_ does not
    // depend on them afterwards.
    record_ = readBlock(bytes, 0, SizeofResource(module_, found));
  }

  void TearDown() override {
    // GoogleTest calls TearDown even after a fatal failure in SetUp, hence the test for null.
    if (module_ != nullptr) FreeLibrary(module_);
  }

  // Finds the first direct child with this key. The reference points into the parent, which must
  // outlive it. A missing key records a failure and yields an empty block, so nested lookups can
  // carry on.
  const Block& child(const Block& parent, const std::wstring& key) {
    for (const Block& block : parent.children) {
      if (block.key == key) return block;
    }
    ADD_FAILURE() << "no block " << std::string(key.begin(), key.end());
    static const Block none;
    return none;
  }

  HMODULE module_ = nullptr;
  Block record_;
};

TEST_F(VersionRecord, HoldsTheFixedFieldsOfAnApplicationAtVersion2_0_0_1) {
  ASSERT_EQ(record_.key, L"VS_VERSION_INFO");
  // The size is settled before the copy, which would otherwise read past the end of a shorter
  // value.
  ASSERT_EQ(record_.value.size(), sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, record_.value.data(), sizeof(fixed));

  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  // Each half packs two numbers: 0x00020000 is 2 and 0, and 0x00000001 is 0 and 1, which together
  // make 2.0.0.1.
  EXPECT_EQ(fixed.dwFileVersionMS, 0x00020000u);
  EXPECT_EQ(fixed.dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(fixed.dwProductVersionMS, 0x00020000u);
  EXPECT_EQ(fixed.dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(fixed.dwFileFlagsMask, 0u);
  EXPECT_EQ(fixed.dwFileFlags, 0u);
  EXPECT_EQ(fixed.dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fixed.dwFileSubtype, 0u);
  EXPECT_EQ(fixed.dwFileDateMS, 0u);
  EXPECT_EQ(fixed.dwFileDateLS, 0u);
}

TEST_F(VersionRecord, HoldsOneStringTableForUSEnglishInUnicode) {
  std::vector<std::wstring> keys;
  for (const Block& block : record_.children) keys.push_back(block.key);
  ASSERT_THAT(keys, ElementsAre(L"StringFileInfo", L"VarFileInfo"));

  const Block& strings = child(record_, L"StringFileInfo");
  ASSERT_EQ(strings.children.size(), 1u);
  // The key is the language and the code page in hexadecimal: 0409 is US English, 04B0 is 1200,
  // UTF-16.
  EXPECT_EQ(strings.children[0].key, L"040904B0");
}

TEST_F(VersionRecord, NamesTheProductAndItsVersionUnderItsSevenKeysInOrder) {
  const Block& table = child(child(record_, L"StringFileInfo"), L"040904B0");
  std::vector<std::wstring> keys;
  for (const Block& block : table.children) keys.push_back(block.key);

  // ElementsAre fixes both order and number, so an extra key fails as much as a swapped one.
  EXPECT_THAT(keys, ElementsAre(L"CompanyName", L"FileDescription", L"ProductName", L"FileVersion", L"ProductVersion",
                                L"InternalName", L"OriginalFilename"));
  EXPECT_EQ(child(table, L"ProductName").textValue(), L"Mevo");
  EXPECT_EQ(child(table, L"FileVersion").textValue(), L"2.00.0001");
  EXPECT_EQ(child(table, L"ProductVersion").textValue(), L"2.00.0001");
  for (const wchar_t* key : {L"CompanyName", L"FileDescription", L"InternalName", L"OriginalFilename"}) {
    EXPECT_THAT(child(table, key).textValue(), Not(IsEmpty())) << std::string(key, key + wcslen(key));
    EXPECT_TRUE(child(table, key).text);
  }
  EXPECT_EQ(child(table, L"OriginalFilename").textValue(), L"mevo.exe");
}

TEST_F(VersionRecord, TranslatesToUSEnglishInUnicodeAlone) {
  const Block& variables = child(record_, L"VarFileInfo");
  ASSERT_EQ(variables.children.size(), 1u);
  const Block& translation = variables.children[0];
  EXPECT_EQ(translation.key, L"Translation");
  // Fatal on purpose: the two reads below need all four bytes, language first and code page
  // second.
  ASSERT_EQ(translation.value.size(), 4u);
  EXPECT_EQ(word(translation.value.data(), 0), 0x0409);
  EXPECT_EQ(word(translation.value.data(), 2), 0x04B0);
}

// Asks the system's version API instead of readBlock, so a mistake in the parser above cannot hide
// one in the record.
TEST_F(VersionRecord, IsWhatTheSystemReportsAsTheFilesVersion) {
  const std::wstring file = programFile();
  DWORD ignored = 0;
  std::vector<std::uint8_t> info(GetFileVersionInfoSizeW(file.c_str(), &ignored));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  wchar_t* product = nullptr;
  UINT length = 0;
  // The pointer returned leads into info and is not freed; it is valid while that buffer lives.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\ProductName",
                             reinterpret_cast<void**>(&product), &length));
  EXPECT_EQ(std::wstring(product), L"Mevo");
  VS_FIXEDFILEINFO* fixed = nullptr;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 2);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 1);
}

}  // namespace
