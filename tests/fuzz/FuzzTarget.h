#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/platform/Log.h"

// Every fuzz target defines this; libFuzzer calls it (the Clang fuzz build), and the corpus
// runner calls it on each seed file (the plain build that ./test runs).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace cardolia_fuzz {

// Refused input logs a line each time; fuzzing drops them so that millions of runs stay fast.
inline bool QuietLog() {
  static const bool quiet = [] {
    eng::setLogSink([](std::string_view) {});
    return true;
  }();
  return quiet;
}

// A broken promise of the code under test: abort, which both runners report as a finding.
void Fail(const char* what);

}  // namespace cardolia_fuzz
