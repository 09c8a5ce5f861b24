/*
 * Reads one length-prefixed field at a time and moves the offset past it only on success, so a
 * failed read leaves the reader where the field began.
 */
#include "solitaire/DealRecordReader.h"

#include "solitaire/SOLUtils.h"

namespace VOK::SOLITAIRE {

std::optional<std::string> DealRecordReader::ReadField(int record, std::string_view field, std::string& error) {
  const auto fail = [&](std::size_t needed) {
    error = "record " + std::to_string(record) + " is truncated: its " + std::string(field) + " field needs " +
            std::to_string(needed) + " byte(s) at byte " + std::to_string(_offset) + " but the data ends at byte " +
            std::to_string(_data.size());
    return std::nullopt;
  };
  if (AtEnd()) return fail(1);
  const std::size_t count = _data[_offset];
  // The count byte is part of the need: a count of 3 with two bytes after it reports 4 bytes
  // needed.
  if (_offset + 1 + count > _data.size()) return fail(count + 1);
  std::string text = SOLUtils::ArrayToStringWithComma(_data, static_cast<int>(_offset + 1), static_cast<int>(count));
  _offset += count + 1;
  return text;
}

}  // namespace VOK::SOLITAIRE
