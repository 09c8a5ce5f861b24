#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Card.h"

namespace VOK::SOLITAIRE::test {

// A card from its face text: rank "A23456789TJQK" then suit "SCDH", e.g. "TH" is the ten of hearts.
inline CORE::Card C(std::string_view face) {
  static constexpr std::string_view kFaces = "A23456789TJQK";
  const int face_rank = static_cast<int>(kFaces.find(face[0]));            // ace 0 .. king 12
  const int rank = face_rank == 0 ? 11 : (face_rank == 1 ? 12 : face_rank - 2);  // Rank enumeration value
  const int suit = static_cast<int>(std::string_view("SCDH").find(face[1]));
  return CORE::Card(4 * rank + suit);
}

inline std::vector<CORE::Card> Cards(std::initializer_list<std::string_view> faces) {
  std::vector<CORE::Card> cards;
  for (std::string_view f : faces) cards.push_back(C(f));
  return cards;
}

inline std::string Join(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text;
}

// A full 52-card deal string. columns[t] lists the bottom cards of tableau t from the top down
// ("" keeps a filler); drawn lists the stock cards in the order they are turned (top first).
// Every card not named fills the remaining places in index order.
inline std::string MakeDeal(const std::vector<std::vector<std::string_view>>& columns,
                            const std::vector<std::string_view>& drawn = {}) {
  std::vector<int> slots(52, -1);
  std::uint64_t used = 0;
  auto place = [&](std::size_t slot, std::string_view face) {
    slots[slot] = C(face).Index();
    used |= C(face).Mask();
  };
  std::size_t first = 0;
  for (std::size_t t = 0; t < 7; ++t) {
    const std::size_t top = first + t;
    for (std::size_t k = 0; t < columns.size() && k < columns[t].size(); ++k)
      if (!columns[t][k].empty()) place(top - k, columns[t][k]);
    first += t + 1;
  }
  for (std::size_t k = 0; k < drawn.size(); ++k) place(51 - k, drawn[k]);
  int next = 0;
  for (int& slot : slots) {
    if (slot >= 0) continue;
    while (used & (std::uint64_t{1} << next)) ++next;
    slot = next++;
  }
  return Join(slots);
}

}  // namespace VOK::SOLITAIRE::test
