/*
 * Converts text between UTF-8, UTF-16, Windows-1252 and file names. The plain conversions put
 * U+FFFD in place of malformed input, while textFromFileName keeps each undecodable byte as a code
 * unit that fileNameFromText turns back into the byte. Both readers of UTF-8 rely on
 * wellFormedLength to decide what counts as a character.
 */
#include "forms/core/text.h"

#include <array>

namespace forms {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr std::array<char16_t, 32> kWindows1252High = {
    u'\u20AC',    kReplacement, u'\u201A', u'\u0192', u'\u201E', u'\u2026',    u'\u2020', u'\u2021',
    u'\u02C6',    u'\u2030',    u'\u0160', u'\u2039', u'\u0152', kReplacement, u'\u017D', kReplacement,
    kReplacement, u'\u2018',    u'\u2019', u'\u201C', u'\u201D', u'\u2022',    u'\u2013', u'\u2014',
    u'\u02DC',    u'\u2122',    u'\u0161', u'\u203A', u'\u0153', kReplacement, u'\u017E', u'\u0178',
};

void appendCodePoint(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // Splits the 20 bits left over: U+1F600 becomes 0xF600, giving D83D and DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// An escaped byte is this base plus its value: 0xE9 becomes 0xDCE9.
constexpr char16_t kEscapedByte = 0xDC00;

bool isEscapedByte(char16_t c) {
  // These are the values textFromFileName can produce: other ASCII bytes decode as themselves and
  // are never escaped.
  return c == kEscapedByte + '\\' || (c >= kEscapedByte + 0x80 && c <= kEscapedByte + 0xFF);
}

// The length of the well-formed UTF-8 character at the start of `bytes`, or 0.
int wellFormedLength(std::string_view bytes, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || static_cast<std::size_t>(length) > bytes.size()) return 0;
  // Strips the length marker from the lead byte; for length 3 the mask is 0x0F.
  cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[k]);
    if ((next >> 6) != 0x2) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects characters written longer than needed, such as C0 AF, which yields 0x2F though two
  // bytes must encode at least 0x80. Surrogates and values above 0x10FFFF fail too.
  if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0;
  return length;
}

}  // namespace

std::u16string textFromFileName(std::string_view name) {
  std::u16string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    char32_t cp = 0;
    const int length = wellFormedLength(name.substr(i), cp);
    // A backslash in the name is escaped as well, because fileNameFromText reads a plain one as a
    // path separator.
    if (length == 0 || cp == '\\') {
      out.push_back(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(name[i])));
      // Moves on by a single byte, so a valid character right after a bad byte is still found.
      ++i;
      continue;
    }
    appendCodePoint(out, cp);
    i += length;
  }
  return out;
}

std::string fileNameFromText(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  // Runs one step past the end so that the last stretch of ordinary text is converted too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\\' && !isEscapedByte(text[i])) continue;
    out += utf8FromUtf16(text.substr(start, i - start));
    if (i < text.size()) out.push_back(text[i] == u'\\' ? '/' : static_cast<char>(text[i] - kEscapedByte));
    start = i + 1;
  }
  return out;
}

std::u16string utf16FromUtf8(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const int length = wellFormedLength(utf8.substr(i), cp);
    // Each byte that starts no valid character yields one replacement, and decoding resumes at the
    // next byte.
    appendCodePoint(out, length == 0 ? kReplacement : cp);
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string utf8FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      // Joins the two halves: D83D and DE00 give U+1F600. The extra increment skips the low half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      // A surrogate without its partner has no UTF-8 form.
      cp = kReplacement;
    }
    appendUtf8(out, cp);
  }
  return out;
}

std::u16string utf16FromWindows1252(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Each byte yields exactly one code unit, so positions in the input and the result match.
    out.push_back(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t{byte});
  }
  return out;
}

}  // namespace forms
