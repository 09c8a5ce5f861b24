/*
 * Checks the solitaire helpers that number moves, join bytes into text, load packed deals, and
 * split or parse text. The action table is tested in both directions, from number to pile pair and
 * back, so the two lookups must agree. The loader tests build byte records by hand and compare the
 * texts that come out, or the reason given on refusal.
 */
#include "solitaire/SOLUtils.h"

#include <gtest/gtest.h>

#include <set>

namespace VOK::SOLITAIRE {
namespace {

using P = SOLPileName;
using Bytes = std::vector<std::uint8_t>;

TEST(SOLUtilsTest, ActionTableCoversEveryLegalKindOfMoveOnce) {
  std::set<SOLPilePair> pairs;
  for (int a = 0; a < SOLUtils::kActionCount; ++a) {
    const auto [from, to] = SOLUtils::GetAction(a);
    EXPECT_NE(from, to) << a;
    EXPECT_TRUE(to != P::Stock && (to != P::Talon || from == P::Stock)) << a;
    EXPECT_FALSE(IsFoundation(from) && IsFoundation(to)) << a;
    EXPECT_FALSE(from == P::Stock && to != P::Talon) << a;
    EXPECT_EQ(SOLUtils::GetActionIndex(from, to), a);
    pairs.insert({from, to});
  }
  // No pair may occur twice: 7 * 6 + 7 * 4 moves from tableaus, 4 * 7 from foundations, 1 from the
  // stock and 7 + 4 from the talon make 110.
  EXPECT_EQ(pairs.size(), 110u);
  EXPECT_EQ(SOLUtils::GetActionIndex(P::Foundation1, P::Foundation2), -1);
  EXPECT_EQ(SOLUtils::GetActionIndex(P::Talon, P::Stock), -1);
}

// Numbers run by source pile: tableau t, counted from 0, starts at 10 * t with the six other
// tableaus, then the four foundations. Tableau7 to Foundation4 is 60 + 6 + 3 = 69. A number
// outside 0 to 109 gives Stock to Stock.
TEST(SOLUtilsTest, ActionNumbering) {
  struct Case {
    int action;
    P from, to;
  };
  const Case cases[] = {
      {0, P::Tableau1, P::Tableau2},      {5, P::Tableau1, P::Tableau7},   {6, P::Tableau1, P::Foundation1},
      {10, P::Tableau2, P::Tableau1},     {11, P::Tableau2, P::Tableau3},  {69, P::Tableau7, P::Foundation4},
      {70, P::Foundation1, P::Tableau1},  {97, P::Foundation4, P::Tableau7}, {98, P::Stock, P::Talon},
      {99, P::Talon, P::Tableau1},        {106, P::Talon, P::Foundation1}, {109, P::Talon, P::Foundation4},
      {110, P::Stock, P::Stock},          {-1, P::Stock, P::Stock},
  };
  for (const Case& c : cases) EXPECT_EQ(SOLUtils::GetAction(c.action), SOLPilePair(c.from, c.to)) << c.action;
}

TEST(SOLUtilsTest, ArrayToStringWithComma) {
  const Bytes bytes = {3, 0, 51, 255};
  EXPECT_EQ(SOLUtils::ArrayToStringWithComma(bytes, 0, 3), "3,0,51");
  EXPECT_EQ(SOLUtils::ArrayToStringWithComma(bytes, 3, 1), "255");
  EXPECT_EQ(SOLUtils::ArrayToStringWithComma(bytes, 1, 0), "");
}

TEST(SOLUtilsTest, LoadGameReadsRecordsInFileOrder) {
  // A record is a count and that many deal bytes, then a count and that many solution bytes.
  Bytes data = {52};
  for (int i = 51; i >= 0; --i) data.push_back(static_cast<std::uint8_t>(i));
  data.insert(data.end(), {3, 98, 98, 106});
  data.insert(data.end(), {0, 0});        // empty deal, empty solution
  data.insert(data.end(), {2, 7, 1, 0});  // a later, smaller record
  std::string error;
  const auto games = SOLUtils::LoadGame(data, &error);
  ASSERT_TRUE(games) << error;
  ASSERT_EQ(games->size(), 3u);
  EXPECT_EQ((*games)[0].first.substr(0, 9), "51,50,49,");
  EXPECT_EQ(std::count((*games)[0].first.begin(), (*games)[0].first.end(), ','), 51);
  EXPECT_EQ((*games)[0].second, "98,98,106");
  EXPECT_EQ((*games)[1], std::make_pair(std::string(), std::string()));
  EXPECT_EQ((*games)[2], std::make_pair(std::string("7,1"), std::string()));
  EXPECT_TRUE(SOLUtils::LoadGame(Bytes{})->empty());
}

TEST(SOLUtilsTest, LoadGameRefusesTruncatedAndRepeatedRecords) {
  struct Case {
    Bytes data;
    std::string reason;
  };
  // The needed size includes the count byte: in {2, 1, 2, 3, 98} the solution field starts at byte
  // 3 and wants 1 + 3 bytes where two remain. The last row is refused for its deal alone, though
  // the solutions of records 0 and 2 differ.
  const Case cases[] = {
      {{3, 1, 2}, "record 0 is truncated: its deal field"},
      {{2, 1, 2}, "record 0 is truncated: its solution field"},
      {{2, 1, 2, 3, 98}, "record 0 is truncated: its solution field needs 4 byte(s) at byte 3"},
      {{1, 5, 0, 1}, "record 1 is truncated: its deal field"},
      {{1, 5, 0, 2, 5, 6, 1, 98, 1, 5, 1, 98}, "record 2 repeats the deal \"5\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SOLUtils::LoadGame(c.data, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  EXPECT_FALSE(SOLUtils::LoadGame(Bytes{9}));  // no error channel asked for
}

TEST(SOLUtilsTest, SplitCommaDropsEmptyPartsAndKeepsTheRestInTheLast) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(SOLUtils::SplitComma("3,,0,51", 52), (V{"3", "0", "51"}));
  EXPECT_EQ(SOLUtils::SplitComma(",1,", 52), (V{"1"}));
  EXPECT_EQ(SOLUtils::SplitComma("", 52), V{});
  // With a limit of 2 the second part takes the rest unsplit, but trailing commas are still
  // dropped from it, as the next case shows.
  EXPECT_EQ(SOLUtils::SplitComma("1,2,3,4", 2), (V{"1", "2,3,4"}));
  EXPECT_EQ(SOLUtils::SplitComma("1,2,,", 2), (V{"1", "2"}));
}

TEST(SOLUtilsTest, ParseInt) {
  EXPECT_EQ(SOLUtils::ParseInt("51"), 51);
  EXPECT_EQ(SOLUtils::ParseInt(" -1 "), -1);
  EXPECT_EQ(SOLUtils::ParseInt("+7"), 7);
  // 2147483648 is one more than a 32-bit int holds; blanks are accepted around a number but not
  // inside it.
  for (std::string_view bad : {"", "x", "1x", "2147483648", "1 2", "+", "+-1"})
    EXPECT_FALSE(SOLUtils::ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace VOK::SOLITAIRE
