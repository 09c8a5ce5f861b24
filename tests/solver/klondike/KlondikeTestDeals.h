#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace dealgen::testing {

// Game card index of rank (three = 0 .. king = 10, ace = 11, two = 12) and suit.
inline std::uint8_t card(int rank, int suit) { return static_cast<std::uint8_t>(4 * rank + suit); }
inline int faceValue(std::uint8_t index) { return (index / 4 + 2) % 13; }  // ace 0 .. king 12

// Won by sending cards home only: the tableau holds sevens to kings, each column descending
// from bottom to top, and the stock turns aces first, then twos, and so on up to sixes.
inline std::vector<std::uint8_t> easyDeal() {
  std::vector<std::uint8_t> cards;
  for (int i = 0; i < 52; ++i) cards.push_back(static_cast<std::uint8_t>(i));
  std::stable_sort(cards.begin(), cards.end(), [](auto a, auto b) { return faceValue(a) > faceValue(b); });
  return cards;  // the stock's top (last) card is turned first: an ace
}

// No move at all: the seven face-up cards are spades seven to king, every red six to queen,
// every ace and three twos lie face down, and nothing in the stock fits anywhere.
inline std::vector<std::uint8_t> deadDeal() {
  std::vector<std::uint8_t> down, up, stock;
  for (int r = 4; r <= 10; ++r) up.push_back(card(r, 0));
  for (int s = 0; s < 4; ++s) down.push_back(card(11, s));
  for (int r = 3; r <= 9; ++r)
    for (int s = 2; s < 4; ++s) down.push_back(card(r, s));
  for (int s = 0; s < 3; ++s) down.push_back(card(12, s));
  std::vector<bool> used(52, false);
  for (auto c : down) used[c] = true;
  for (auto c : up) used[c] = true;
  for (int i = 0; i < 52; ++i)
    if (!used[static_cast<std::size_t>(i)]) stock.push_back(static_cast<std::uint8_t>(i));
  std::vector<std::uint8_t> deal;
  std::size_t d = 0;
  for (int t = 0; t < 7; ++t) {
    for (int k = 0; k < t; ++k) deal.push_back(down[d++]);
    deal.push_back(up[static_cast<std::size_t>(t)]);
  }
  deal.insert(deal.end(), stock.begin(), stock.end());
  return deal;
}

}  // namespace dealgen::testing
