/*
 * Pins the stored JSON form of the saved game and the checks made when it is read back. Records
 * are built in memory, written with ToJson and compared with literal text, and FromJson must
 * return an equal record or fill in a reason. CheckFullDeck separately decides whether the 52
 * cards are all present once; reading does not demand this, since a record with six cards reads
 * back too.
 */
#include "solitaire_play/GameSave.h"

#include <gtest/gtest.h>

#include <numeric>

namespace VOK::SOLITAIRE {
namespace {

std::string Repeat(const std::string& item, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + item;
  return text;
}

// The 52 cards: column c holds c + 1 of them, the deck area the next 24, foundations none.
GameSave FullDeal() {
  GameSave save;
  int next = 0;
  // Columns take cards 0 to 27 (1 + 2 + ... + 7 of them), so the deck area gets 28 to 51 and card
  // 51 is its last.
  for (int c = 0; c < kColumnCount; ++c)
    for (int k = 0; k <= c; ++k) save.CardPlaying[static_cast<std::size_t>(c)].lIndex.push_back(next++);
  while (next < 52) save.CardInDeck.push_back(next++);
  return save;
}

TEST(GameSaveTest, NewRecordIsStoredInTheFixedCompactLayout) {
  const std::string expected = R"({"CardPlaying":[)" + Repeat(R"({"lIndex":[]})", 7) + R"(],"CardInDeck":[],)" +
                               R"("CardComplete":[)" + Repeat(R"({"lIndex":[]})", 4) + R"(],"RulesPlaying":0,)" +
                               R"("CardFlip":[)" + Repeat("false", 52) +
                               R"(],"Step":0,"TimePlay":0,"Score":0,"DeckPass":0})";
  EXPECT_EQ(GameSave().ToJson(), expected);
}

TEST(GameSaveTest, FilledRecordKeepsMemberOrderAndTypes) {
  GameSave save;
  save.CardPlaying[0].lIndex = {51, 0};
  save.CardPlaying[6].lIndex = {7};
  save.CardInDeck = {3, 4};
  save.CardComplete[3].lIndex = {44};
  save.RulesPlaying = 1;
  // The first and last flips are set so that a shift by one in the 52-entry list would show.
  save.CardFlip[0] = true;
  save.CardFlip[51] = true;
  save.Step = 12;
  save.TimePlay = 4294967296ull;  // beyond 32 bits
  save.Score = -6;
  save.DeckPass = 2;
  const std::string expected =
      R"({"CardPlaying":[{"lIndex":[51,0]},)" + Repeat(R"({"lIndex":[]})", 5) + R"(,{"lIndex":[7]}],)" +
      R"("CardInDeck":[3,4],"CardComplete":[)" + Repeat(R"({"lIndex":[]})", 3) + R"(,{"lIndex":[44]}],)" +
      R"("RulesPlaying":1,"CardFlip":[true,)" + Repeat("false", 50) + R"(,true],)" +
      R"("Step":12,"TimePlay":4294967296,"Score":-6,"DeckPass":2})";
  EXPECT_EQ(save.ToJson(), expected);
  std::string error;
  EXPECT_EQ(GameSave::FromJson(expected, error), save) << error;
}

TEST(GameSaveTest, ReadsMembersByNameWhateverTheirOrderAndSpacing) {
  const GameSave save = FullDeal();
  std::string text = save.ToJson();
  // Move "DeckPass" to the front and add blanks: still the same record.
  text.erase(text.find(R"(,"DeckPass":0)"), 13);
  // The text erased above is 13 characters including its leading comma; substr(1) drops the old
  // opening brace because the new prefix brings its own.
  text = "{ \"DeckPass\" : 0 ,\n" + text.substr(1);
  std::string error;
  EXPECT_EQ(GameSave::FromJson(text, error), save) << error;
}

TEST(GameSaveTest, UnreadableTextsAreRefusedWithTheReason) {
  const std::string good = GameSave().ToJson();
  // Swaps the first match, so a row differs from a good text in one place. The searched text must
  // occur in it, or find gives npos and replace throws. Taking out the first {"lIndex":[]}, for
  // instance, leaves CardPlaying with six columns.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct Case {
    std::string text, reason;
  } cases[] = {
      {"", "not a JSON object"},
      {"{\"CardPlaying\":[", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {replace(R"("Step":0,)", ""), "\"Step\" is missing"},
      {replace(R"("Score":0)", R"("Score":"0")"), "\"Score\" is not an integer"},
      {replace(R"("Score":0)", R"("Score":1.5)"), "\"Score\" is not an integer"},
      {replace(R"("Score":0)", R"("Score":4294967296)"), "\"Score\" is out of range"},
      {replace(R"("TimePlay":0)", R"("TimePlay":-1)"), "\"TimePlay\" is out of range"},
      {replace(R"({"lIndex":[]},)", ""), "\"CardPlaying\" is not an array of 7"},
      {replace(R"("CardComplete":[{"lIndex":[]})", R"("CardComplete":[{"Index":[]})"),
       "\"CardComplete\"[0] has no \"lIndex\""},
      {replace(R"("CardInDeck":[])", R"("CardInDeck":[3,52])"), "\"CardInDeck\" holds 52, not a card index"},
      {replace(R"({"lIndex":[]})", R"({"lIndex":[-1]})"), "\"CardPlaying\"[0].lIndex holds -1"},
      {replace(R"("CardFlip":[false,)", R"("CardFlip":[)"), "\"CardFlip\" is not an array of 52"},
      {replace(R"("CardFlip":[false,)", R"("CardFlip":[0,)"), "\"CardFlip\" holds a value that is not a bool"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(GameSave::FromJson(c.text, error)) << c.text;
    // The reason is searched for as a part of the message, so the wording around it is free to
    // change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(GameSaveTest, FullDeckCheckWantsEveryCardOnce) {
  GameSave duplicate = FullDeal();
  // Card 5 already lies in the third column, so the record now holds 53 entries.
  duplicate.CardComplete[1].lIndex.push_back(5);
  GameSave missing = FullDeal();
  missing.CardInDeck.pop_back();
  GameSave moved = FullDeal();
  // The card is copied before pop_back takes it away; the other order would put card 50 in two
  // places and lose 51.
  moved.CardComplete[2].lIndex.push_back(moved.CardInDeck.back());
  moved.CardInDeck.pop_back();
  const struct Case {
    const char* name;
    GameSave save;
    bool whole;
  } cases[] = {
      {"dealt", FullDeal(), true},
      {"one card moved to a foundation", moved, true},
      {"new record", GameSave(), false},
      {"a card twice", duplicate, false},
      {"a card missing", missing, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.save.CheckFullDeck().empty(), c.whole) << c.name << ": " << c.save.CheckFullDeck();
  EXPECT_FALSE(GameSave().HoldsCards());
  // HoldsCards asks for cards at all, not for a whole deck, so 51 of them are enough.
  EXPECT_TRUE(missing.HoldsCards());
}

}  // namespace
}  // namespace VOK::SOLITAIRE
