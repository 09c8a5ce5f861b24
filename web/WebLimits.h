#pragma once
#include <cstddef>

namespace VOK::CORE {

// Time-outs and size limits of the client's requests. Every answer of the service and every
// downloaded picture is refused beyond these.
struct WebLimits {
  double requestTimeoutSeconds = 3.0;
  double pictureTimeoutSeconds = 10.0;
  std::size_t maxAnswerBytes = 256 * 1024;
  std::size_t maxPictureBytes = 2 * 1024 * 1024;
  int maxPictureSide = 1024;
  std::size_t maxItems = 64;
};

}  // namespace VOK::CORE
