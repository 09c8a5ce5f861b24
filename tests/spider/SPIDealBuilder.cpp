/*
 * Turns short card names into the comma-separated index string that SPIDeck loads, so that tests
 * can state a position by its visible cards. The setters only store names; Deal then walks the
 * columns and the stock rows, and Allocate gives each card an unused copy while Filler supplies
 * the slots left open. Copy counts live in the builder and are not reset, so a second Deal on it
 * yields other indices.
 */
#include "tests/spider/SPIDealBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace VOK::SPIDER::TEST {
namespace {

constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuits = "SCDH";

// The first four columns get six cards and the other six get five: 54 in all, which with five rows
// of ten makes 104.
int LayoutSize(int t) { return t < 4 ? 6 : 5; }

}  // namespace

std::string Short(SPICard card) {
  return std::string(kRanks[card.RankOrder()]) + kSuits[card.SuitNumber()];
}

std::string Names(std::span<const SPICard> cards) {
  std::string text;
  for (const SPICard& card : cards) text += (text.empty() ? "" : " ") + Short(card);
  return text;
}

SPIDealBuilder& SPIDealBuilder::Tableau(int t, const std::vector<std::string>& cards) {
  _tableaus.at(t) = cards;
  return *this;
}

// The row must exist already, otherwise at() throws; call Rows first when more than five are
// needed.
SPIDealBuilder& SPIDealBuilder::Row(int row, int t, std::string_view card) {
  _rows.at(row).at(t) = std::string(card);
  return *this;
}

SPIDealBuilder& SPIDealBuilder::Rows(int count) {
  _rows.resize(count);
  return *this;
}

// Clearing the rows also drops cards set by Row, and later Row calls throw until Rows adds some
// again.
SPIDealBuilder& SPIDealBuilder::OnlyTableaus(int count) {
  _tableauCount = count;
  _rows.clear();
  return *this;
}

// The last character is the suit and the rest is the rank. "10H" gives rank 9 and suit 3, and with
// suit blocks of 104 its first copy is 3 * 104 + 9 = 321, its second 334.
int SPIDealBuilder::Allocate(std::string_view name) {
  const int rank = static_cast<int>(std::find(std::begin(kRanks), std::end(kRanks),
                                              name.substr(0, name.size() - 1)) - std::begin(kRanks));
  const int suit = static_cast<int>(kSuits.find(name.back()));
  // An unknown rank ends up as 13, the end of the table, and an unknown suit as npos, which turns
  // into -1 as an int.
  if (rank >= 13 || suit < 0) throw std::invalid_argument("bad card name");
  int& copy = _nextCopy[suit * 13 + rank];
  if (copy >= 8) throw std::invalid_argument("more than eight copies");
  return suit * SPICard::kSuitBlock + (copy++) * 13 + rank;
}

int SPIDealBuilder::Filler() {
  // Diamonds two ranks apart, so fillers stacked on one another form no run.
  static constexpr int kOrder[] = {12, 10, 8, 6, 4, 2, 0, 11, 9, 7, 5, 3, 1};
  for (;; ++_filler) {
    const int rank = kOrder[_filler % 13];
    if (_nextCopy[2 * 13 + rank] < 8) {
      // Stepping on before returning makes the next filler start at the next rank; ranks with all
      // eight copies used are passed over.
      ++_filler;
      return Allocate(std::string(kRanks[rank]) + "D");
    }
  }
}

std::string SPIDealBuilder::Deal() {
  std::vector<int> deal;
  for (int t = 0; t < _tableauCount; ++t) {
    const auto& top = _tableaus[t];
    for (int k = static_cast<int>(top.size()); k < LayoutSize(t); ++k) deal.push_back(Filler());
    for (const std::string& name : top) deal.push_back(Allocate(name));
  }
  // Rows are gathered in dealing order and appended backwards, because the stock is dealt from the
  // end of the string: the first card of row 0 becomes the last index.
  std::vector<int> topFirst;
  for (const auto& row : _rows) {
    for (const std::string& name : row) topFirst.push_back(name.empty() ? Filler() : Allocate(name));
  }
  deal.insert(deal.end(), topFirst.rbegin(), topFirst.rend());
  std::string text;
  for (const int index : deal) text += (text.empty() ? "" : ",") + std::to_string(index);
  return text;
}

// A refused deal is recorded as a failure, but the deck is still returned.
SPIDeck Load(const std::string& deal, const std::string& actions, const std::string& steps) {
  SPIDeck deck(SPIType::SPIOneSuit);
  EXPECT_TRUE(deck.ResetFromClearString(deal, actions, steps, SPIType::SPIOneSuit));
  return deck;
}

}  // namespace VOK::SPIDER::TEST
