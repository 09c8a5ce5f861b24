#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "shell/DealNumber.h"
#include "solitaire/DealLibrary.h"
#include "solitaire_play/SOLBoardCheck.h"
#include "solitaire_play/SOLRuleSet.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace VOK::SOLITAIRE {
namespace {

using CORE::Card;
using P = SOLPileName;

// The shipped library in the source tree's data folder, with the shipped settings.
class SOLShippedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dataFolder = std::string(CARDOLIA_SOURCE_DIR) + "/data";
    if (!std::filesystem::exists(dataFolder + "/StreamingAssets/SOLITAIRE")) GTEST_SKIP() << "no shipped library yet";
    eng::ScopedLogCapture quiet;
    CORE::AppSettings::Install(CORE::AppSettings::Load(dataFolder + "/settings.json"));
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder, "user-data"));
    store = eng::Platform::useMemoryPrefs();
    io = std::make_unique<CORE::IOManager>();
    deck = std::make_unique<SOLDeckManager>();
    data = std::make_unique<SOLDataManager>(*io, *deck);
  }
  void TearDown() override {
    data.reset();
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    CORE::AppSettings::Install(CORE::AppSettings());
  }

  // Performs known step `step` on the rules board and the same move, card by card, on the lists.
  void ReplayStep(int step) {
    const SOLPilePair action = deck->GetSOLDeck().KnownActions()[static_cast<std::size_t>(step)];
    const std::vector<Card> carried = deck->GetSOLDeck().CanMove(action.first, action.second);
    P from, to;
    ASSERT_TRUE(deck->DoAction(step, from, to)) << "step " << step << " is refused by the board";
    ASSERT_NE(std::make_pair(from, to), std::make_pair(P::Stock, P::Stock)) << "step " << step;
    if (from == P::Stock) return;  // only the talon fan changes
    for (const Card& card : carried) {
      if (from == P::Talon && IsTableau(to)) deck->ChangeCardDeckToPlaying(card, deck->GetPileToColumn(to));
      else if (from == P::Talon) deck->ChangeCardDeckToComplete(card, deck->GetPileToComplete(to));
      else if (IsFoundation(from)) deck->ChangeCardCompeteToPlaying(card, deck->GetPileToComplete(from), deck->GetPileToColumn(to));
      else if (IsTableau(to)) deck->ChangeCardInPlaying(card, deck->GetPileToColumn(from), deck->GetPileToColumn(to));
      else deck->ChangeCardPlayingToComplete(card, deck->GetPileToColumn(from), deck->GetPileToComplete(to));
    }
  }

  std::shared_ptr<eng::MemoryPreferenceStore> store;
  std::unique_ptr<CORE::IOManager> io;
  std::unique_ptr<SOLDeckManager> deck;
  std::unique_ptr<SOLDataManager> data;
};

// A sample of shipped deals replayed through the board manager: the lists and the saved game
// agree after every step and the deal ends won with every card on the foundations.
TEST_F(SOLShippedLibraryTest, SampleDealsReplayToAWinWithListsAndSavedGameTogether) {
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    const std::size_t count = deck->GetLibraryDeals(rules).size();
    ASSERT_GT(count, 0u);
    for (std::size_t n : {std::size_t{0}, count / 2, count - 1}) {
      data->SetRulesPlaying(rules);
      data->SetIndexDeckCanWin(static_cast<int>(n));
      data->NewGame();
      ASSERT_TRUE(deck->ResetSolitaireDeck());
      for (int row = 0; row < kColumnCount; ++row)
        for (int column = row; column < kColumnCount; ++column)
          data->AddCardToGameSave(static_cast<SOLColumnStay>(column),
                                  deck->GetCardPlaying(static_cast<SOLColumnStay>(column), row)->Index());
      ASSERT_GT(deck->GetStep(), 0);
      for (int step = 0; step < deck->GetStep(); ++step) {
        ReplayStep(step);
        if (HasFatalFailure()) return;  // the first refused step ends the test
        ASSERT_EQ(SOLBoardCheck::Check(*deck, *data), "") << "deal " << n << " step " << step;
      }
      EXPECT_TRUE(deck->GetSOLDeck().IsWon()) << "deal " << n;
      for (int p = 0; p < kCompleteCount; ++p)
        EXPECT_EQ(deck->GetSizeCardComplete(static_cast<SOLCompletePosition>(p)), 13) << "deal " << n;
    }
  }
}

// The deal as laid out on the board lists: columns bottom first, then the stock part of the deal
// (the reverse of the deck area's turning order).
std::string BoardAsDeal(const SOLDeckManager& deck) {
  std::string text;
  const auto add = [&text](const Card& card) { text += (text.empty() ? "" : ",") + std::to_string(card.Index()); };
  for (int c = 0; c < kColumnCount; ++c)
    for (const Card& card : deck.GetListCardPlaying(static_cast<SOLColumnStay>(c))) add(card);
  const std::vector<Card> stock = deck.GetListCardInDeck();
  for (auto it = stock.rbegin(); it != stock.rend(); ++it) add(*it);
  return text;
}

// Every file of both rules, sampled at its first, middle and last record: the deal's number names
// its rule, file and record, and a new game asked for by that number deals exactly that deal.
TEST_F(SOLShippedLibraryTest, EveryFilesDealsAreDealtAgainByTheirNumbers) {
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    const std::vector<std::string>& deals = deck->GetLibraryDeals(rules);
    int first = 0;
    for (int file = 0; file < DealLibrary::kFilesPerRuleSet; ++file) {
      int size = 0;
      while (first + size < static_cast<int>(deals.size()) &&
             deck->GetDealNumber(rules, first + size).value_or(0) / DealNumber::kMaxRecords % 10 == file)
        ++size;
      ASSERT_GT(size, 0) << "file " << file;
      for (int record : {0, size / 2, size - 1}) {
        const int index = first + record;
        const std::optional<std::int32_t> number = deck->GetDealNumber(rules, index);
        ASSERT_TRUE(number);
        EXPECT_EQ(DealNumber::PlaceOf(*number), (DealPlace{RuleSetOf(rules), file, record}));
        const auto found = deck->FindDeal(*number);
        ASSERT_TRUE(found) << *number;
        EXPECT_EQ(found->rules, rules);
        EXPECT_EQ(found->index, index);
        // Dealt by its number, as the play-deal choice does it, from another rule in play.
        data->SetRulesPlaying(rules == SOLRules::OneCard ? SOLRules::ThreeCard : SOLRules::OneCard);
        data->SetRulesPlaying(found->rules);
        data->NewGame();
        deck->SetNextDeal(found->index);
        ASSERT_TRUE(deck->StartGame());
        EXPECT_EQ(BoardAsDeal(*deck), deals[static_cast<std::size_t>(index)]) << *number;
        EXPECT_EQ(deck->GetCurrentDealNumber(), number);
        EXPECT_EQ(data->GetIndexDeckCanWin(), index);
        EXPECT_EQ(deck->GetSOLDeck().DrawType(), static_cast<SOLDrawType>(rules));
      }
      const std::int32_t beyond = *DealNumber::Of({RuleSetOf(rules), file, size});
      EXPECT_FALSE(deck->FindDeal(beyond)) << beyond;
      first += size;
    }
    EXPECT_EQ(first, static_cast<int>(deals.size()));
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE
