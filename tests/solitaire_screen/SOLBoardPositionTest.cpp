/*
 * Reads the board of a running game into a solver position and checks both the reading and the
 * verdict on it. Each test launches a game from a library deal or a saved layout, lets it settle,
 * and then goes through Read and the position judge. Between them the tests expect the verdicts
 * winnable, lost and unknown.
 */
#include "solitaire_play/SOLBoardPosition.h"

#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

class SOLBoardPositionTest : public SOLScreenTest {
 protected:
  dealgen::KlondikePosition Read() const {
    std::string error;
    // A failed read is reported with its reason, and the test then goes on with an empty position
    // instead of dereferencing nothing.
    auto position = ReadBoardPosition(Deck(), Data(), DeckUI().GetCardCount(), &error);
    EXPECT_TRUE(position) << error;
    return position.value_or(dealgen::KlondikePosition{});
  }
  static PLAY::Winnable Solve(const dealgen::KlondikePosition& position) {
    // The flag stays false, so the judge is never cancelled from here.
    const std::atomic<bool> cancel{false};
    return JudgePosition(position, cancel).state;
  }
  // The cards run from ace to king, so dropping the last one leaves a foundation that ends at the
  // queen.
  static std::vector<std::string> Suit(char suit) {
    std::vector<std::string> cards;
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
      cards.push_back(std::string(rank) + suit);
    return cards;
  }
};

class SOLBoardPositionRuleTest : public SOLBoardPositionTest, public ::testing::WithParamInterface<SOLRules> {};

TEST_P(SOLBoardPositionRuleTest, ALibraryDealOnTheScreenReadsAsAWinnablePositionBeforeAndAfterStockPresses) {
  const SOLRules rules = GetParam();
  ASSERT_TRUE(UseShippedLibrary());
  Launch(rules);
  Settle();
  dealgen::KlondikePosition start = Read();
  EXPECT_EQ(start.draw, rules == SOLRules::OneCard ? 1 : 3);
  EXPECT_EQ(start.stock.size(), 24u);
  EXPECT_TRUE(start.talon.empty());
  // Column c has c cards face down and one face up, 21 + 7 = 28 in all, which leaves the 24 of the
  // stock.
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(start.faceDown[c].size(), static_cast<std::size_t>(c));
    EXPECT_EQ(start.faceUp[c].size(), 1u);
  }
  EXPECT_EQ(Solve(start), PLAY::Winnable::Yes);

  PressStock();
  PressStock();
  const dealgen::KlondikePosition pressed = Read();
  EXPECT_EQ(pressed.talon.size(), static_cast<std::size_t>(DeckUI().GetCardCount()));
  // Nothing has been played from the talon, so the presses only move cards between the two piles
  // and the sum stays 24.
  EXPECT_EQ(pressed.talon.size() + pressed.stock.size(), 24u);
  // The talon is the start of the stock's turning order.
  EXPECT_TRUE(std::equal(pressed.talon.begin(), pressed.talon.end(), start.stock.begin()));
  EXPECT_NE(PositionFingerprint(pressed), PositionFingerprint(start));
  // Reading an untouched board again must give the same fingerprint, while the presses above must
  // change it.
  EXPECT_EQ(PositionFingerprint(Read()), PositionFingerprint(pressed));
  EXPECT_EQ(Solve(pressed), PLAY::Winnable::Yes);
}

INSTANTIATE_TEST_SUITE_P(Rules, SOLBoardPositionRuleTest, ::testing::Values(SOLRules::OneCard, SOLRules::ThreeCard),
                         [](const auto& info) { return info.param == SOLRules::OneCard ? "DrawOne" : "DrawThree"; });

// The kings in the stock can go home, but the spades are black on black, the ace and the king of
// spades lie face down, and no red queen finds a black king: nothing else ever moves. (A full
// foundation would make the saved game a won one.)
TEST_F(SOLBoardPositionTest, ABoardWithNoMoveLeftIsProvenLost) {
  Layout layout;
  // A leading ~ marks a card lying face down. The columns hold all 13 spades, the three other
  // foundations hold 36 cards and the stock the last 3 kings, which makes 52.
  layout.columns = {{"2S"}, {"~AS", "3S"}, {"~KS", "4S"}, {"~9S", "5S"}, {"~10S", "6S"}, {"~JS", "7S"}, {"~QS", "8S"}};
  layout.foundations = {{}, Suit('C'), Suit('D'), Suit('H')};
  // The loop starts at 1 because the spade foundation is empty and has no card to drop.
  for (std::size_t f = 1; f < 4; ++f) layout.foundations[f].pop_back();
  layout.deck = {"KC", "KD", "KH"};
  MakeSaved(layout);
  Launch();
  Settle();
  const dealgen::KlondikePosition position = Read();
  EXPECT_EQ(position.stock.size(), 3u);
  // The solver numbers suits in its own way, so the index is derived from the ace of hearts. The
  // value 12 means ace to queen are home.
  EXPECT_EQ(position.home[dealgen::suitOf(dealgen::fromGameIndex(CardIndex("AH")))], 12);
  EXPECT_EQ(Solve(position), PLAY::Winnable::Lost);
}

TEST_F(SOLBoardPositionTest, ACancelledQuestionClaimsNothing) {
  ASSERT_TRUE(UseShippedLibrary());
  Launch();
  Settle();
  // The flag is set before the judge starts, so it must answer Unknown and not pass an unfinished
  // search off as a loss.
  const std::atomic<bool> cancel{true};
  EXPECT_EQ(JudgePosition(Read(), cancel).state, PLAY::Winnable::Unknown);
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
