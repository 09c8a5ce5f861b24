/*
 * Converts between a position in the joined deal list and a file with its record by walking the
 * file sizes in the order they were added.
 */
#include "solitaire/LibraryIndex.h"

namespace VOK::SOLITAIRE {

int LibraryIndex::FileSize(int file) const {
  return file >= 0 && file < FileCount() ? _fileSizes[static_cast<std::size_t>(file)] : 0;
}

std::optional<LibraryIndex::Place> LibraryIndex::PlaceOf(int index) const {
  if (index < 0) return std::nullopt;
  for (int file = 0; file < FileCount(); ++file) {
    // With files of 100 and 50 records, index 120 becomes 20 and lies in file 1.
    if (index < FileSize(file)) return Place{file, index};
    index -= FileSize(file);
  }
  return std::nullopt;
}

std::optional<int> LibraryIndex::IndexOf(Place place) const {
  if (place.file < 0 || place.file >= FileCount() || place.record < 0 || place.record >= FileSize(place.file))
    return std::nullopt;
  int index = place.record;
  for (int file = 0; file < place.file; ++file) index += FileSize(file);
  return index;
}

}  // namespace VOK::SOLITAIRE
