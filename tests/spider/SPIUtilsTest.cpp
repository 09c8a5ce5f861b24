/*
 * Checks the helpers that number the Spider moves, write bytes as text, read the binary game
 * records and shuffle a list. The move table is tested in both directions, so an index and its
 * pair of piles must lead back to each other. The record reader is tested on whole data first and
 * then on data cut off inside or between its fields.
 */
#include "spider/SPIUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace VOK::SPIDER {
namespace {

using P = SPIPileName;
using Bytes = std::vector<std::uint8_t>;

// Indices 0 to 79 are tableau to foundation, eight per column, with the foundations counting down
// from 8. From 80 on, a column has nine targets and skips itself: 90 is 80 + 9 + 1, so column 2
// and its second target, Tableau3. Indices outside the table fall back to the stock pair.
TEST(SPIUtilsTest, GetActionNamesTheTableCorners) {
  const struct {
    int index;
    SPIAction action;
  } cases[] = {
      {0, {P::Tableau1, P::Foundation8}},   {7, {P::Tableau1, P::Foundation1}},
      {8, {P::Tableau2, P::Foundation8}},   {79, {P::Tableau10, P::Foundation1}},
      {80, {P::Tableau1, P::Tableau2}},     {88, {P::Tableau1, P::Tableau10}},
      {89, {P::Tableau2, P::Tableau1}},     {90, {P::Tableau2, P::Tableau3}},
      {169, {P::Tableau10, P::Tableau9}},   {170, {P::Stock, P::Stock}},
      {171, {P::Stock, P::Stock}},          {-1, {P::Stock, P::Stock}},
  };
  for (const auto& c : cases) EXPECT_EQ(SPIUtils::GetAction(c.index), c.action) << c.index;
}

TEST(SPIUtilsTest, EveryMoveHasExactlyOneActionAndTheReverseLookupAgrees) {
  std::set<SPIAction> seen;
  for (int i = 0; i < SPIUtils::kActionCount; ++i) {
    const auto [from, to] = SPIUtils::GetAction(i);
    // The insert fails on a repeated pair. Index 171 would repeat the stock pair of 170, so this
    // also guards the value of kActionCount.
    EXPECT_TRUE(seen.insert({from, to}).second) << i;
    EXPECT_FALSE(IsFoundation(from)) << i;
    // The stock deal is the one action whose source and target are the same pile.
    EXPECT_TRUE(from != to || from == P::Stock) << i;
    EXPECT_EQ(SPIUtils::GetActionIndex(from, to), i);
  }
  EXPECT_EQ(SPIUtils::GetActionIndex(P::Foundation1, P::Tableau1), -1);
  EXPECT_EQ(SPIUtils::GetActionIndex(P::Tableau3, P::Tableau3), -1);
  EXPECT_EQ(SPIUtils::GetActionIndex(P::Stock, P::Tableau1), -1);
}

// The last argument is a count, not an end index: start 1 and count 3 take the bytes 3, 0 and 51.
TEST(SPIUtilsTest, ArrayToStringWithCommaWritesTheRequestedRange) {
  const Bytes bytes = {7, 3, 0, 51, 255};
  EXPECT_EQ(SPIUtils::ArrayToStringWithComma(bytes, 1, 3), "3,0,51");
  EXPECT_EQ(SPIUtils::ArrayToStringWithComma(bytes, 4, 1), "255");
  EXPECT_EQ(SPIUtils::ArrayToStringWithComma(bytes, 2, 0), "");
}

// A record is three fields in a row, each a length byte followed by that many bytes. The first one
// reads 3 then 10,11,12; 2 then 170,81; 1 then 0. A zero length is a valid empty field, and data
// with no bytes at all is still a successful load.
TEST(SPIUtilsTest, LoadGameReadsRecordsInFileOrder) {
  const Bytes data = {3, 10, 11, 12, 2, 170, 81, 1, 0,  // deal, solution, one-card step 0
                      1, 9, 0, 0,                       // empty solution and steps
                      0, 0, 0};                         // empty deal
  std::string error;
  const auto records = SPIUtils::LoadGame(data, &error);
  ASSERT_TRUE(records) << error;
  ASSERT_EQ(records->size(), 3u);
  EXPECT_EQ((*records)[0].deal, "10,11,12");
  EXPECT_EQ((*records)[0].actions, "170,81");
  EXPECT_EQ((*records)[0].steps, "0");
  EXPECT_EQ((*records)[1].deal, "9");
  EXPECT_EQ((*records)[1].actions, "");
  EXPECT_EQ((*records)[2].deal, "");
  EXPECT_TRUE(SPIUtils::LoadGame(Bytes{}).has_value());
}

// The error names the record, counted from 0, and the field where the data ran out. The last case
// differs from its first record in solution and steps, yet is refused because the deal alone
// decides a repeat.
TEST(SPIUtilsTest, LoadGameRefusesTruncatedAndRepeatedRecords) {
  const Bytes record = {2, 10, 11, 1, 170, 1, 0};
  const struct {
    const char* what;
    Bytes data;
    const char* error;
  } cases[] = {
      {"inside the cards", {2, 10}, "record 0 is truncated: its deal field"},
      {"before the solution", {2, 10, 11}, "record 0 is truncated: its solution field"},
      {"inside the solution", {2, 10, 11, 2, 170}, "record 0 is truncated: its solution field"},
      {"before the steps", {2, 10, 11, 1, 170}, "record 0 is truncated: its steps field"},
      {"inside the steps", {2, 10, 11, 1, 170, 2, 0}, "record 0 is truncated: its steps field"},
      {"second record cut", {2, 10, 11, 1, 170, 1, 0, 3}, "record 1 is truncated: its deal field"},
      {"repeated deal", {2, 10, 11, 1, 170, 1, 0, 2, 10, 11, 0, 0}, "record 1 repeats the deal \"10,11\""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SPIUtils::LoadGame(c.data, &error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_TRUE(SPIUtils::LoadGame(record).has_value());
}

// The input is taken by reference and left empty, so a caller must use the returned list. Once
// sorted, the result must hold i at place i, which rules out lost and doubled elements.
TEST(SPIUtilsTest, SPIRandomizeKeepsEveryElementAndEmptiesTheInput) {
  std::vector<int> list(104);
  for (int i = 0; i < 104; ++i) list[i] = i;
  std::vector<int> shuffled = SPIUtils::SPIRandomize(list);
  EXPECT_TRUE(list.empty());
  std::sort(shuffled.begin(), shuffled.end());
  for (int i = 0; i < 104; ++i) EXPECT_EQ(shuffled[i], i);
  std::vector<int> none;
  EXPECT_TRUE(SPIUtils::SPIRandomize(none).empty());
}

}  // namespace
}  // namespace VOK::SPIDER
