/*
 * Loads stored Spider deals onto rules boards and judges solver answers on them, for the tests
 * that need real deals. shippedBoards turns records of a library file into decks that carry their
 * stored solution; expectWinningLine plays an answer on such a deck, taken by value so that the
 * caller's board stays where it was.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "solitaire/DealLibrary.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "spider/SPIDeck.h"
#include "spider/SPISupply.h"
#include "tests/dealgen/LibraryFixture.h"

namespace dealgen {

// Records `first`.. of a shipped file of the suit count, laid out on rules boards with their
// stored solutions.
inline std::vector<VOK::SPIDER::SPIDeck> shippedBoards(VOK::SPIDER::SPIType type, const char* file, std::size_t first,
                                                       std::size_t count) {
  testing::useShippedSettings();
  std::ifstream in(testing::shippedLibrary() / "SPIDER" / VOK::SOLITAIRE::DealLibrary::StoredFileName(file),
                   std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<VOK::SPIDER::SPIDeck> boards;
  const auto records = VOK::SPIDER::SPIUtils::LoadGame(bytes);
  // Unreadable files and refused records are not reported here; the result is just shorter, so
  // callers have to check its size.
  if (!records) return boards;
  for (std::size_t r = first; r < first + count && r < records->size(); ++r) {
    const auto& record = (*records)[r];
    // The record holds supply positions, which must become card indices of the suit count before
    // the deck can take them.
    const auto deal = VOK::SPIDER::SPISupply::DealFromPositions(type, record.deal);
    VOK::SPIDER::SPIDeck deck(type);
    if (deal && deck.ResetFromClearString(*deal, record.actions, record.steps, type)) boards.push_back(deck);
  }
  return boards;
}

// The answer's actions, played on a copy of the rules board, win it.
inline void expectWinningLine(VOK::SPIDER::SPIDeck deck, const SpiderAnswer& answer) {
  const auto& one = answer.solution.oneCardSteps;
  for (std::size_t i = 0; i < answer.solution.actions.size(); ++i) {
    const auto [from, to] = VOK::SPIDER::SPIUtils::GetAction(answer.solution.actions[i]);
    // oneCardSteps holds indices into actions, not actions: {1} means that the second move takes a
    // single card.
    const bool oneCard = std::find(one.begin(), one.end(), i) != one.end();
    // A refused move ends only this helper, so the caller carries on with a failure recorded.
    ASSERT_TRUE(deck.Move(from, to, oneCard)) << "step " << i;
  }
  EXPECT_TRUE(deck.IsWon());
}

}  // namespace dealgen
