#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace eng {
namespace {

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

// Lines may come from the preference writer thread too; one line at a time reaches the sink.
std::recursive_mutex& sinkMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

void log(std::string_view line) {
  std::lock_guard lock(sinkMutex());
  if (auto& sink = currentSink()) {
    sink(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(LogSink sink) {
  std::lock_guard lock(sinkMutex());
  currentSink() = std::move(sink);
}

}  // namespace eng
