#pragma once
#include <cstdint>

namespace app {

// Memory figures of this process from /proc/self/status, in kilobytes (0 where unavailable).
class ProcessStats {
 public:
  static std::int64_t residentKb();
  static std::int64_t peakResidentKb();
};

}  // namespace app
