#pragma once
#include <memory>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Image.h"
#include "web/WebLimits.h"

namespace VOK::CORE {

// Decodes a downloaded picture. Only PNG within the size limits is accepted: the byte count
// and the declared width and height are checked before anything is decoded.
class WebPicture {
 public:
  static std::shared_ptr<const eng::Image> Decode(const eng::Bytes& bytes, const WebLimits& limits,
                                                  const std::string& source, std::string& problem);
};

}  // namespace VOK::CORE
