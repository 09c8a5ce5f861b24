/*
 * Tables of inputs and expected results for the text helpers behind web links, log lines and cache
 * file names. Each helper is checked on its own, with the edge cases that decide whether outside
 * text can change the meaning of an address or path.
 */
#include "web/WebUtils.h"

#include <gtest/gtest.h>

namespace VOK::CORE {
namespace {

TEST(WebUtilsTest, MD5StringGivesTheUpperCaseDigestOfTheUtf8Bytes) {
  // Reference digests of RFC 1321, and of the two UTF-8 bytes of "é".
  const struct {
    // The 80-digit text is longer than MD5's 64-byte block, so it exercises the step from one
    // block to the next.
    std::string text, digest;
  } cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
      {"\xC3\xA9", "66DDCD97CFDEABB2F6FB8A999B4BC76F"},
  };
  for (const auto& c : cases) {
    const std::string digest = WebUtils::MD5String(c.text);
    EXPECT_EQ(digest, c.digest) << c.text;
  }
  // The same letter as two UTF-8 bytes and as one Latin-1 byte must differ, because the digest is
  // taken over the bytes as given.
  EXPECT_NE(WebUtils::MD5String("\xC3\xA9"), WebUtils::MD5String("\xE9"));
}

TEST(WebUtilsTest, UrlEncodeKeepsOnlyUnreservedCharacters) {
  const struct {
    // The percent sign is itself encoded, or "100%" could be misread when decoded. The string with
    // a zero byte needs its explicit length, since the literal alone would end at that byte.
    std::string value, encoded;
  } cases[] = {
      {"Solitaire-1.0_x~", "Solitaire-1.0_x~"},
      {"a b", "a%20b"},
      {"x&Token=y", "x%26Token%3Dy"},
      {"../p?q#r/", "..%2Fp%3Fq%23r%2F"},
      {"100%", "100%25"},
      {"\xC3\xA9", "%C3%A9"},
      {std::string("a\0b", 3), "a%00b"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WebUtils::UrlEncode(c.value), c.encoded) << c.value;
}

TEST(WebUtilsTest, FormatFillsNumberedPlaceholders) {
  const struct {
    // A placeholder without a matching argument, without a number or without a closing brace stays
    // as written. Numbers may have several digits: {10} takes the eleventh argument.
    std::string format;
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {"AppInfo?GameName={0}&DevName={1}", {"G", "D"}, "AppInfo?GameName=G&DevName=D"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{0}{2}", {"a"}, "a{2}"},
      {"{x}{}{0", {"a"}, "{x}{}{0"},
      {"{10}", std::vector<std::string>(11, "v"), "v"},
      {"{0}", {"{1}"}, "{1}"},
  };
  for (const auto& c : cases) EXPECT_EQ(WebUtils::Format(c.format, c.args), c.expected) << c.format;
}

TEST(WebUtilsTest, PlainFileNamesStayInsideTheirFolder) {
  const struct {
    // Separators, colons and control characters are refused, as are a leading dot and a trailing
    // dot or space, which Windows drops from names. 64 characters pass and 65 do not.
    std::string name;
    bool plain;
  } cases[] = {
      {"FreeCell", true},     {"Tri Peaks 2", true}, {"a.b-c_d", true},  {"", false},
      {"..", false},          {".", false},          {"../x", false},    {"a/b", false},
      {"a\\b", false},        {"/etc", false},       {".hidden", false}, {"name.", false},
      {"name ", false},       {"C:x", false},        {"a\nb", false},    {std::string("a\0b", 3), false},
      {std::string(64, 'n'), true}, {std::string(65, 'n'), false}, {"\xC3\xA9", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WebUtils::IsPlainFileName(c.name), c.plain) << c.name;
}

TEST(WebUtilsTest, WebAddressesAreHttpOrHttpsWithoutSpaces) {
  const struct {
    // The scheme must be lower case and be followed by a host. A line break is refused because it
    // could split the request into extra header lines.
    std::string address;
    bool web;
  } cases[] = {
      {"http://127.0.0.1:8787/dmob/", true}, {"https://cardolia.example/p.png", true},
      {"file:///etc/passwd", false},         {"ftp://host/x", false},
      {"http://", false},                    {"http://a b/", false},
      {"http://a\r\nb/", false},             {"HTTP://upper/", false},
      {"", false},                           {"http://h/" + std::string(3000, 'x'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(WebUtils::IsWebAddress(c.address), c.web) << c.address;
}

TEST(WebUtilsTest, PrintableCutsAndMasksControlCharacters) {
  EXPECT_EQ(WebUtils::Printable("a\nb\x01", 80), "a?b?");
  // The limit counts only the kept characters, so three letters plus the dots give six.
  EXPECT_EQ(WebUtils::Printable("abcdef", 3), "abc...");
}

}  // namespace
}  // namespace VOK::CORE
