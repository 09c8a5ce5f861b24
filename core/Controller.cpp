/*
 * Keeps one process-wide registry of card names, filled at construction, and of rank values, empty
 * until registered.
 */
#include "core/Controller.h"

#include <array>

namespace VOK::CORE {
namespace {

// Indexed by Rank and Suit values.
constexpr std::array<const char*, 13> kRankTexts = {"3", "4", "5",  "6", "7", "8", "9",
                                                    "10", "J", "Q", "K", "A", "2"};
constexpr std::array<const char*, 4> kSuitTexts = {"Bi", "Ch", "Ro", "Co"};

}  // namespace

Controller& Controller::Instance() {
  static Controller instance;
  return instance;
}

Controller::Controller() {
  for (int i = 0; i < 52; ++i) {
    // Index 31 joins rank text 7 and suit text 3 into "10Co".
    CardNames[i] = std::string(kRankTexts[i / 4]) + kSuitTexts[i % 4];
  }
}

std::string Controller::CardName(int index) const {
  const auto it = CardNames.find(index);
  return it == CardNames.end() ? std::string() : it->second;
}

// Looks up with find, so an unregistered rank yields 0 without adding an entry.
int Controller::GetRankValue(Rank r) const {
  const auto it = RankValues.find(r);
  return it == RankValues.end() ? 0 : it->second;
}

}  // namespace VOK::CORE
