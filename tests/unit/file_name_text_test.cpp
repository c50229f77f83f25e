/*
 * Checks the conversion between file names as bytes and text as UTF-16: a name must survive the
 * round trip even where it isn't valid UTF-8, and a backslash inside a name must stay distinct
 * from one added to the text as a separator.
 */
#include <gtest/gtest.h>

#include "forms/core/text.h"

namespace {

class FileNameText : public ::testing::TestWithParam<std::string> {};

TEST_P(FileNameText, GivesBackEveryByteOfTheName) {
  EXPECT_EQ(forms::fileNameFromText(forms::textFromFileName(GetParam())), GetParam());
}

// A lone E9, an encoded surrogate, an overlong form and a cut sequence are invalid UTF-8; a
// conversion that replaced bad bytes would lose them.
INSTANTIATE_TEST_SUITE_P(Names, FileNameText,
                         ::testing::Values("/opt/mevo", "/home/u/a\\b", "/home/u/caf\xE9", "/home/u/\xE6\xBC\xA2",
                                           "/home/u/\xF0\x9F\x98\x80", "/encoded-surrogate-\xED\xB3\x9C",
                                           "/overlong-\xC0\xAF", "/cut-\xE6\xBC", "\\"));

TEST(FileNameText, ReadsAUtf8NameAsItsCharacters) {
  EXPECT_EQ(forms::textFromFileName("/home/u/Vortr\xC3\xA4ge"), u"/home/u/Vortr\u00E4ge");
}

// The backslash in a\b comes back as it was, while the two appended to the text become slashes.
TEST(FileNameText, JoinsAtThePathsOwnBackslashesOnly) {
  const std::u16string path = forms::textFromFileName("/home/u/a\\b") + u"\\MEVODATA\\index.html";
  EXPECT_EQ(forms::fileNameFromText(path), "/home/u/a\\b/MEVODATA/index.html");
}

}  // namespace
