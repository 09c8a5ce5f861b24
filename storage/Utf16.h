#pragma once
#include <string>
#include <string_view>

namespace VOK::UTILS {

// UTF-8 text as UTF-16 code units (the unit the cipher and the key lengths count in).
// A malformed byte becomes U+FFFD; code points above U+FFFF become surrogate pairs.
std::u16string ToUtf16(std::string_view text);

}  // namespace VOK::UTILS
