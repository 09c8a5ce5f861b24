/*
 * Reads a named line of /proc/self/status afresh on each call.
 */
#include "app/automation/ProcessStats.h"

#include <fstream>
#include <string>

namespace app {
namespace {

std::int64_t statusField(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // For a line such as "VmRSS:   5120 kB", stoll skips the blanks and stops at the unit, giving
    // 5120.
    if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1));
  }
  return 0;
}

}  // namespace

std::int64_t ProcessStats::residentKb() { return statusField("VmRSS"); }
std::int64_t ProcessStats::peakResidentKb() { return statusField("VmHWM"); }

}  // namespace app
