/*
 * Tests the score table by itself, with no sign-in or storage: what it keeps for a player, how it
 * ranks, and whether its text form can be read back.
 */
#include "engine/services/LeaderboardTable.h"

#include <gtest/gtest.h>

namespace VOK {
namespace {

using eng::LeaderboardEntry;
using eng::LeaderboardTable;

struct Submit {
  const char* player;
  std::int64_t score;
  bool kept;
};

TEST(LeaderboardTable, KeepsEachPlayersBest) {
  LeaderboardTable table;
  // The result tells whether the score was stored: an equal 1500 and a lower 900 are not, while
  // Bob's 0 is, being his first.
  for (const Submit& s : {Submit{"Ann", 1200, true}, Submit{"Ann", 1500, true}, Submit{"Ann", 1500, false},
                          Submit{"Ann", 900, false}, Submit{"Bob", 0, true}}) {
    EXPECT_EQ(table.submit(s.player, s.score), s.kept) << s.player << " " << s.score;
  }
  EXPECT_EQ(table.best("Ann"), 1500);
  EXPECT_EQ(table.best("Bob"), 0);
  EXPECT_EQ(table.best("Cy"), std::nullopt);
}

TEST(LeaderboardTable, RanksBestFirstWithTiesSharingARank) {
  LeaderboardTable table;
  for (const auto& [name, score] : std::vector<std::pair<std::string, int>>{{"Dan", 300}, {"Bob", 900}, {"Ann", 900}, {"Cy", 500}}) {
    table.submit(name, score);
  }
  // Two players at 900 share rank 1, so 500 gets rank 3 and rank 2 is skipped. Ann precedes Bob
  // although he was submitted first.
  EXPECT_EQ(table.top(10, "Cy"), (std::vector<LeaderboardEntry>{
                                     {1, "Ann", 900, false}, {1, "Bob", 900, false}, {3, "Cy", 500, true}, {4, "Dan", 300, false}}));
  EXPECT_EQ(table.top(2, "").size(), 2u);
  EXPECT_TRUE(LeaderboardTable().top(5, "Ann").empty());
}

TEST(LeaderboardTable, RoundTripsThroughTextAndRefusesOtherText) {
  LeaderboardTable table;
  table.submit("Ann", 1500);
  // Quotes and a non-ASCII letter check that names are escaped properly.
  table.submit("Zoë \"quoted\"", 7);
  const auto back = LeaderboardTable::fromText(table.toText());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->top(5, ""), table.top(5, ""));
  for (const char* text : {"", "{", "[1,2]", R"({"Ann":"many"})", R"({"Ann":1.5})", "null"}) {
    EXPECT_FALSE(LeaderboardTable::fromText(text)) << text;
  }
}

}  // namespace
}  // namespace VOK
