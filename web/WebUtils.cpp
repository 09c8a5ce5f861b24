/*
 * Turns strings into digests, query text and filled-in formats, and checks names and addresses by
 * their bytes. The functions share only constants and small byte tests, so they can be called in
 * any order. Bad input shows in the return value, such as false or a placeholder left standing.
 */
#include "web/WebUtils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace VOK::CORE {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::size_t kMaxFileNameLength = 64;
constexpr std::size_t kMaxAddressLength = 2048;

bool IsUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsFileNameChar(unsigned char c) {
  return std::isalnum(c) || c == ' ' || c == '_' || c == '-' || c == '.';
}

bool IsControlOrSpace(unsigned char c) { return c <= 0x20 || c == 0x7f; }

}  // namespace

std::string WebUtils::MD5String(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed digest gives an empty string, which can't be confused with a real one.
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return "";
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHexDigits[digest[i] >> 4]);
    hex.push_back(kHexDigits[digest[i] & 0x0f]);
  }
  return hex;
}

std::string WebUtils::UrlEncode(const std::string& value) {
  std::string encoded;
  encoded.reserve(value.size());
  for (const char ch : value) {
    // Where char is signed, bytes above 0x7f would be negative, which breaks isalnum and the table
    // index below. The two bytes C3 A9 become "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      encoded.push_back(ch);
    } else {
      encoded.push_back('%');
      encoded.push_back(kHexDigits[c >> 4]);
      encoded.push_back(kHexDigits[c & 0x0f]);
    }
  }
  return encoded;
}

std::string WebUtils::Format(const std::string& format, const std::vector<std::string>& args) {
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const std::size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
    const std::string digits = close == std::string::npos ? "" : format.substr(i + 1, close - i - 1);
    // Three digits at most keep stoi from overflowing, and the empty check keeps it from throwing
    // on "{}".
    const bool numeric = !digits.empty() && digits.size() <= 3 &&
                         std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
    if (numeric && static_cast<std::size_t>(std::stoi(digits)) < args.size()) {
      // Inserted text is not scanned again, so an argument containing "{1}" stays literal.
      out += args[static_cast<std::size_t>(std::stoi(digits))];
      i = close + 1;
    } else {
      // Advancing one character lets a later placeholder still match: "{a{0}" keeps "{a" and fills
      // {0}.
      out.push_back(format[i++]);
    }
  }
  return out;
}

bool WebUtils::IsPlainFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxFileNameLength) return false;
  // The leading-dot test also rules out "." and "..".
  if (name.front() == '.' || name.back() == '.' || name.back() == ' ') return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return IsFileNameChar(static_cast<unsigned char>(c)); });
}

bool WebUtils::IsWebAddress(const std::string& address) {
  const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
  // The 7 also covers addresses with neither scheme, which web rejects anyway.
  const std::size_t schemeLength = address.rfind("https://", 0) == 0 ? 8 : 7;
  return web && address.size() > schemeLength && address.size() <= kMaxAddressLength &&
         std::none_of(address.begin(), address.end(), [](char c) { return IsControlOrSpace(static_cast<unsigned char>(c)); });
}

std::string WebUtils::Printable(const std::string& text, std::size_t maxLength) {
  std::string out = text.substr(0, maxLength);
  std::replace_if(out.begin(), out.end(), [](char c) { const auto u = static_cast<unsigned char>(c); return u < 0x20 || u == 0x7f; }, '?');
  // The dots come on top of maxLength: 100 bytes cut at 80 give 83.
  if (text.size() > maxLength) out += "...";
  return out;
}

}  // namespace VOK::CORE
