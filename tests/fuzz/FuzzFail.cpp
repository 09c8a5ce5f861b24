/*
 * Prints the reason to stderr and aborts, so Fail never returns.
 */
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTarget.h"

namespace cardolia_fuzz {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

}  // namespace cardolia_fuzz
