#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace VOK::SOLITAIRE {

// Walks the records of a deal-library file. Every field is one count byte followed by that many
// value bytes; a record is a fixed number of such fields, records run back to back to the end.
class DealRecordReader {
 public:
  explicit DealRecordReader(std::span<const std::uint8_t> data) : _data(data) {}

  bool AtEnd() const { return _offset >= _data.size(); }
  std::size_t Offset() const { return _offset; }

  // The text form of the next field (values joined by ","). When the data ends inside the field,
  // nullopt with a reason naming the record (0-based), the field and the byte offsets.
  std::optional<std::string> ReadField(int record, std::string_view field, std::string& error);

 private:
  std::span<const std::uint8_t> _data;
  std::size_t _offset = 0;
};

}  // namespace VOK::SOLITAIRE
