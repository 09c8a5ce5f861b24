#pragma once
#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"

namespace VOK::CORE {

// PNG encoding and decoding in memory (libpng). Failures give no result and a log line that
// names the source.
class PngCodec {
 public:
  static constexpr int kMaxSide = 8192;  // refuses absurd sizes from untrusted files

  static std::optional<eng::Image> Decode(const eng::Bytes& bytes, const std::string& source);
  static std::optional<eng::Bytes> Encode(const eng::Image& image);
};

}  // namespace VOK::CORE
