#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "spider/SPICard.h"
#include "spider/SPIDeck.h"

namespace VOK::SPIDER::TEST {

// Short card names: rank "A", "2".."10", "J", "Q", "K" and suit S, C, D, H ("10H", "KS").
std::string Short(SPICard card);
// The short names of cards, separated by blanks.
std::string Names(std::span<const SPICard> cards);

// Builds deal strings for chosen positions. Cards are given by short name; each gets its own
// copy index. Layout slots and stock rows left unspecified get distinct filler diamonds.
class SPIDealBuilder {
 public:
  // The top cards of tableau t's layout, bottom first; fillers go below them.
  SPIDealBuilder& Tableau(int t, const std::vector<std::string>& cards);
  // The card that stock deal row (0 = first deal) gives tableau t.
  SPIDealBuilder& Row(int row, int t, std::string_view card);
  // The number of stock rows of ten (five in a full deal).
  SPIDealBuilder& Rows(int count);
  // Only the first count tableaus get cards; the deal then has no stock.
  SPIDealBuilder& OnlyTableaus(int count);

  std::string Deal();

 private:
  int Allocate(std::string_view name);
  int Filler();

  std::array<std::vector<std::string>, 10> _tableaus;
  std::vector<std::array<std::string, 10>> _rows = std::vector<std::array<std::string, 10>>(5);
  int _tableauCount = 10;
  std::array<int, 52> _nextCopy{};
  int _filler = 0;
};

// A board loaded from a deal, failing the test when the deal is refused.
SPIDeck Load(const std::string& deal, const std::string& actions = "",
             const std::string& steps = "");

}  // namespace VOK::SPIDER::TEST
