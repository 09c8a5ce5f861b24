/*
 * Scrambles file contents and names by XOR with a repeating key. Initialize must set the keys
 * before DecryptFile is used, while ApplyCipher and EncryptName take their key as an argument and
 * depend on no shared state.
 */
#include "storage/Encrypt.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "storage/Utf16.h"

namespace VOK::UTILS {

void Encrypt::Initialize(const std::string& _keyLarge, const std::string& _keyFast) {
  KeyDecryptFile = Utf16LeBytes(_keyLarge);
  KeyDecryptMiniFile = Utf16LeBytes(_keyFast);
}

std::optional<eng::Bytes> Encrypt::DecryptFile(const std::string& inputFile) {
  if (KeyDecryptFile.empty()) {
    eng::log("Encrypt: no data key is set, cannot decipher " + inputFile);
    return std::nullopt;
  }
  auto data = eng::Platform::files().readFile(inputFile);
  if (!data) {
    eng::log("Encrypt: cannot read " + inputFile + " (missing or unreadable)");
    return std::nullopt;
  }
  ApplyCipher(*data, KeyDecryptFile);
  return data;
}

bool Encrypt::ApplyCipher(eng::Bytes& data, const std::vector<std::uint8_t>& key) {
  const std::size_t k = key.size();
  if (k == 0) return false;
  const std::size_t length = data.size();
  std::size_t p = std::min(length, k);
  for (std::size_t i = 0; i < p; ++i) data[i] ^= key[i];
  // Past the key's length only a sparse run of positions is scrambled, fixed by the
  // file length and the key length.
  std::size_t c = length % 7;
  // Neither p nor c depends on the data, so a second pass visits the same positions and undoes the
  // first. For 20 bytes and a 4-byte key, bytes 0 to 3 are done above and c starts at 6; the loop
  // then changes bytes 4, 11 and 19. A step is 1 to 15 bytes long.
  while (p < length) {
    data[p] ^= key[p % k];
    c %= 15;
    p += c + 1;
    c += p % 5;
  }
  return true;
}

std::string Encrypt::EncryptName(const std::string& key, const std::string& data) {
  if (data.empty()) return {};
  const std::u16string keyUnits = ToUtf16(key);
  if (keyUnits.empty()) {
    eng::log("Encrypt: refusing to scramble a name with an empty key");
    return {};
  }
  const std::u16string dataUnits = ToUtf16(data);
  std::string out;
  out.reserve(dataUnits.size() * 2);
  char digits[8];
  for (std::size_t i = 0; i < dataUnits.size(); ++i) {
    const unsigned value = dataUnits[i] ^ keyUnits[i % keyUnits.size()];
    // A unit needs at most four digits, which fit the buffer with the closing zero. For example,
    // 'a' with key 'b' gives 61 XOR 62, written as "03".
    std::snprintf(digits, sizeof digits, "%02x", value);
    out += digits;
  }
  return out;
}

std::vector<std::uint8_t> Encrypt::Utf16LeBytes(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  for (const char16_t unit : ToUtf16(text)) {
    // The low byte goes first, so "A" becomes 41 00 and a key has twice as many bytes as units.
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

}  // namespace VOK::UTILS
