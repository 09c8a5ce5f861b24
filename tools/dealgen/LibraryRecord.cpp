/*
 * Serialises one library record by appending each field as a count byte followed by its values, so
 * a field must hold at most 255 values.
 */
#include "tools/dealgen/LibraryRecord.h"

namespace dealgen {

namespace {
void appendField(const std::vector<std::uint8_t>& values, std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(values.size()));
  out.insert(out.end(), values.begin(), values.end());
}
}  // namespace

void appendRecord(const LibraryRecord& record, bool spider, std::vector<std::uint8_t>& out) {
  appendField(record.deal, out);
  appendField(record.actions, out);
  if (spider) appendField(record.oneCardSteps, out);
}

}  // namespace dealgen
