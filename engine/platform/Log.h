#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The platform log: free-text lines without levels. The app routes them to its own sink
// (stderr by default); tests capture them with ScopedLogCapture.
using LogSink = std::function<void(std::string_view line)>;

void log(std::string_view line);
void setLogSink(LogSink sink);  // an empty sink restores the default (stderr)

}  // namespace eng
