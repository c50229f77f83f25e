/*
 * Checks how a path in UTF-16 text becomes a file URI: backslash separators turn into slashes, and
 * characters that would end or alter the path, such as # and ?, are percent-escaped.
 */
#include <gtest/gtest.h>

#include "browser/file_uri.h"
#include "forms/core/text.h"

namespace {

struct UriCase {
  std::u16string path;
  std::string uri;
};
void PrintTo(const UriCase& c, std::ostream* out) { *out << forms::utf8FromUtf16(c.path); }

class FileUri : public ::testing::TestWithParam<UriCase> {};

// The second argument is the folder that a path without a leading slash is put under:
// E:\MEVODATA\index.html lands in /srv/current, with E: as an ordinary folder name.
TEST_P(FileUri, EscapesWhatWouldChangeThePath) {
  EXPECT_EQ(browser::fileUriFromPath(GetParam().path, "/srv/current"), GetParam().uri);
}

// A backslash that belongs to a file name comes out as %5C, not as a slash. A byte that isn't
// UTF-8 keeps its value, %E9, whereas the character U+00E4 gives its two UTF-8 bytes, %C3%A4.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileUri,
    ::testing::Values(
        UriCase{u"/opt/mevo\\MEVODATA\\index.html", "file:///opt/mevo/MEVODATA/index.html"},
        UriCase{u"/home/u/a #1 100%\\MEVODATA\\index.html", "file:///home/u/a%20%231%20100%25/MEVODATA/index.html"},
        UriCase{u"/home/u/what?\\MEVODATA\\index.html", "file:///home/u/what%3F/MEVODATA/index.html"},
        UriCase{u"/home/u/Vortr\u00E4ge\\MEVODATA\\index.html", "file:///home/u/Vortr%C3%A4ge/MEVODATA/index.html"},
        UriCase{u"/home/u/\u6F22\u5B57\\MEVODATA\\index.html", "file:///home/u/%E6%BC%A2%E5%AD%97/MEVODATA/index.html"},
        UriCase{u"/tmp/x;y=z&w\\MEVODATA\\index.html", "file:///tmp/x%3By%3Dz%26w/MEVODATA/index.html"},
        UriCase{u"\\MEVODATA\\index.html", "file:///MEVODATA/index.html"},
        UriCase{u"E:\\MEVODATA\\index.html", "file:///srv/current/E%3A/MEVODATA/index.html"},
        UriCase{forms::textFromFileName("/home/u/a\\b") + u"\\MEVODATA\\index.html",
                "file:///home/u/a%5Cb/MEVODATA/index.html"},
        UriCase{forms::textFromFileName("/home/u/caf\xE9") + u"\\MEVODATA\\index.html",
                "file:///home/u/caf%E9/MEVODATA/index.html"}));

}  // namespace
