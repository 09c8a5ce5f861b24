/*
 * Solves Spider positions read off a rules board and replays each line found on a copy of that
 * board. The boards come from three sources: points along a stored solution, seeded random play,
 * and deals that are then cancelled or damaged. In the solving tests the data goes from SPIDeck
 * through positionOn to solveSpiderPosition, and the answer goes back to the same deck in
 * expectWinningLine. The rules board therefore decides whether a line wins, not the solver's own
 * model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

#include "solitaire/DealLibrary.h"
#include "solver/spider/SpiderDeckPosition.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "spider/SPIDeck.h"
#include "tests/dealgen/LibraryFixture.h"
#include "tests/solver/spider/SpiderShippedBoards.h"
#include "tests/solver/spider/SpiderTestSupport.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIType;
using VOK::SPIDER::SPIUtils;

// A failed read is recorded with its reason but does not stop the test; the caller then goes on
// with a default position.
SpiderPosition positionOn(const SPIDeck& deck) {
  std::string error;
  auto position = readSpiderPosition(deck, &error);
  EXPECT_TRUE(position) << error;
  return position.value_or(SpiderPosition{});
}

// The settings are loaded first, before the stored file name and library folder are asked for. A
// file that cannot be read or holds no games gives an empty record, which the caller detects by
// its empty deal text.
VOK::SPIDER::SPIGameRecord shippedRecord() {
  testing::useShippedSettings();
  const auto name = VOK::SOLITAIRE::DealLibrary::StoredFileName("SPI_D1_000");
  std::ifstream in(testing::shippedLibrary() / "SPIDER" / name, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto games = SPIUtils::LoadGame(bytes);
  return games && !games->empty() ? games->front() : VOK::SPIDER::SPIGameRecord{};
}

// Every twentieth board along a stored solution, deals and finished runs on the way
// included, is solved again from there and the new line wins on the rules board.
TEST(SpiderPositionSolver, PositionsAlongAStoredLineAreSolved) {
  const auto record = shippedRecord();
  ASSERT_FALSE(record.deal.empty());
  SPIDeck deck(SPIType::SPIOneSuit);
  ASSERT_TRUE(deck.ResetFromClearString(record.deal, record.actions, record.steps, SPIType::SPIOneSuit));
  SPIPileName from, to;
  // The bound is inclusive so that the board after the last stored step, with nothing left to
  // play, is solved as well. The check comes before DoAction, so at step 20 the board has steps 0
  // to 19 behind it.
  for (int step = 0; step <= deck.KnownActionsStepCount(); ++step) {
    if (step % 20 == 0 || step == deck.KnownActionsStepCount()) {
      SpiderAnswer answer = solveSpiderPosition(positionOn(deck));
      ASSERT_EQ(answer.verdict, SpiderVerdict::Solved) << "step " << step;
      expectWinningLine(deck, answer);
    }
    if (step < deck.KnownActionsStepCount()) ASSERT_TRUE(deck.DoAction(step, from, to));
  }
}

// Random legal moves on the rules board (no deals: dealt blindly, the rows bury a board
// beyond saving), then a solve from wherever that led.
TEST(SpiderPositionSolver, PositionsAfterRandomPlayAreSolved) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    std::mt19937_64 random(seed);
    SPIDeck deck(SPIType::SPIOneSuit);
    ASSERT_TRUE(deck.ResetFromClearString(recordText(testDeal(seed)), "", "", SPIType::SPIOneSuit));
    for (int move = 0; move < 40; ++move) {
      std::vector<int> legal;
      // The range ends before 170, the deal action. Its 90 actions match the ordered pairs of ten
      // different columns.
      for (int a = 80; a < 170; ++a) {
        const auto [f, t] = SPIUtils::GetAction(a);
        if (!deck.CanMove(f, t).empty()) legal.push_back(a);
      }
      // Play ends early when nothing can move, which also keeps the modulo below from dividing by
      // zero.
      if (legal.empty()) break;
      const auto [f, t] = SPIUtils::GetAction(legal[random() % legal.size()]);
      deck.Move(f, t);
    }
    SpiderAnswer answer = solveSpiderPosition(positionOn(deck));
    // The line is replayed only when there is one; the check after it reports any other verdict
    // together with its seed.
    if (answer.verdict == SpiderVerdict::Solved) expectWinningLine(deck, answer);
    EXPECT_EQ(answer.verdict, SpiderVerdict::Solved) << "seed " << seed;
  }
}

TEST(SpiderPositionSolver, ACancelledSearchFindsNothingAndBadPositionsAreRefused) {
  SPIDeck deck(SPIType::SPIOneSuit);
  ASSERT_TRUE(deck.ResetFromClearString(recordText(testDeal(7)), "", "", SPIType::SPIOneSuit));
  // The flag is already set when the search starts, so Unknown is expected however easy the deal
  // is.
  std::atomic<bool> cancel{true};
  SpiderAnswer answer = solveSpiderPosition(positionOn(deck), {}, &cancel);
  EXPECT_EQ(answer.verdict, SpiderVerdict::Unknown);
  EXPECT_TRUE(answer.cancelled);

  // Each damaged position starts from a fresh read, so a refusal can only come from the one change
  // made to it.
  SpiderPosition p = positionOn(deck);
  p.faceUp[0].push_back(3);  // a ninth three
  EXPECT_NE(checkSpiderPosition(p), std::nullopt);
  p = positionOn(deck);
  p.rows.push_back(p.rows.back());  // six rows
  EXPECT_NE(checkSpiderPosition(p), std::nullopt);
  p = positionOn(deck);
  p.faceUp[0].back() = SpiderPosition::card(p.faceUp[0].back(), 1);  // a heart in a one-suit game
  EXPECT_NE(checkSpiderPosition(p), std::nullopt);
  // Two- and four-suit boards are read with their suits.
  for (SPIType type : {SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
    SPIDeck suited(type);
    ASSERT_TRUE(suited.ResetNewGame(type));
    const auto read = readSpiderPosition(suited);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->suits, type == SPIType::SPITwoSuit ? 2 : 4);
  }
}

}  // namespace
}  // namespace dealgen
