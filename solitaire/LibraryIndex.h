#pragma once
#include <optional>
#include <vector>

namespace VOK::SOLITAIRE {

// Where each deal of a rule set's library list lies in the files: the list holds the files'
// records back to back, so a list position is a file and a record within it, and back.
class LibraryIndex {
 public:
  struct Place {
    int file = 0;
    int record = 0;
    bool operator==(const Place&) const = default;
  };

  void Clear() { _fileSizes.clear(); }
  // The next file, holding count records.
  void AddFile(int count) { _fileSizes.push_back(count); }
  int FileCount() const { return static_cast<int>(_fileSizes.size()); }
  int FileSize(int file) const;

  // None for a position outside the list, or a file or record the library does not have.
  std::optional<Place> PlaceOf(int index) const;
  std::optional<int> IndexOf(Place place) const;

 private:
  std::vector<int> _fileSizes;
};

}  // namespace VOK::SOLITAIRE
