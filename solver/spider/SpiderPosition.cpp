/*
 * Counts finished runs and checks that a position could belong to a game before it is searched.
 * The check tallies each card by suit and rank across columns and stock, then compares the tallies
 * with the runs still to finish, returning the first fault it meets as text.
 */
#include "solver/spider/SpiderPosition.h"

namespace dealgen {

int SpiderPosition::runsDone() const {
  int n = 0;
  for (bool full : foundationFull) n += full;
  return n;
}

std::optional<std::string> checkSpiderPosition(const SpiderPosition& p) {
  if (p.suits != 1 && p.suits != 2 && p.suits != 4) return "a suit count other than 1, 2 or 4";
  std::array<std::array<int, 13>, 4> count{};
  // Splits a card into rank and suit and tallies it: 28 is rank 12 of suit 1, refused when only
  // one suit is in play. The range test comes first because both values index the table.
  auto add = [&count, &p](std::uint8_t card) {
    const int rank = card & 0x0f, suit = card >> SpiderPosition::kSuitShift;
    if (rank >= 13 || suit >= p.suits) return false;
    ++count[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)];
    return true;
  };
  if (p.rows.size() > 5) return "more than five rows left in the stock";
  for (int c = 0; c < SpiderPosition::kColumns; ++c) {
    if (!p.faceDown[c].empty() && p.faceUp[c].empty()) return "face-down cards under no face-up card";
    if (p.faceDown[c].size() + p.faceUp[c].size() > 32) return "a column too long for the solver";
    for (std::uint8_t r : p.faceDown[c])
      if (!add(r)) return "a card out of range";
    for (std::uint8_t r : p.faceUp[c])
      if (!add(r)) return "a card out of range";
  }
  for (const auto& row : p.rows)
    for (std::uint8_t r : row)
      if (!add(r)) return "a card out of range";
  // Each suit holds whole runs, at most its share of the eight; the finished runs make up the rest.
  int runs = 0;
  for (int s = 0; s < p.suits; ++s) {
    // The aces set the number of runs; every other rank must match it.
    const int n = count[static_cast<std::size_t>(s)][0];
    for (int r = 1; r < 13; ++r)
      if (count[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)] != n) return "the cards of a suit are not whole runs";
    if (n > 8 / p.suits) return "more runs of a suit than the suit count has";
    runs += n;
  }
  // With three foundations full, five runs, or 65 cards, must remain.
  if (runs != 8 - p.runsDone()) return "the cards left are not the " + std::to_string(8 - p.runsDone()) + " runs not finished";
  return std::nullopt;
}

}  // namespace dealgen
