#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace eng {
namespace {

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

}  // namespace

void log(std::string_view line) {
  if (auto& sink = currentSink()) {
    sink(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(LogSink sink) { currentSink() = std::move(sink); }

}  // namespace eng
