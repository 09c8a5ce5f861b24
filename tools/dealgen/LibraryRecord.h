#pragma once
#include <cstdint>
#include <vector>

namespace dealgen {

// One deal of the library with its solution, as bytes.
struct LibraryRecord {
  std::vector<std::uint8_t> deal;
  std::vector<std::uint8_t> actions;
  std::vector<std::uint8_t> oneCardSteps;  // Spider only
};

// Appends the record in the library file format: each field a count byte and its values;
// Spider records carry the one-card step field as a third field.
void appendRecord(const LibraryRecord& record, bool spider, std::vector<std::uint8_t>& out);

}  // namespace dealgen
