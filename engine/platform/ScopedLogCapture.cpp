/*
 * Records log lines through a sink that holds this object's address, so the destructor must remove
 * it before the lines go away.
 */
#include "engine/platform/ScopedLogCapture.h"

#include "engine/platform/Log.h"

namespace eng {

ScopedLogCapture::ScopedLogCapture() {
  setLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

ScopedLogCapture::~ScopedLogCapture() { setLogSink({}); }

bool ScopedLogCapture::contains(const std::string& fragment) const {
  for (const auto& line : lines_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace eng
