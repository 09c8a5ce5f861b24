/*
 * Checks which saved positions the resume check accepts and what it reports about the others.
 * Boards are written as card names, turned into a saved game by Saved and passed to Check. The
 * verdict has two parts: a problem text, empty for a position that play can reach, and a list of
 * cards that should be turned face up. A position with cards to turn up is still accepted.
 */
#include "spider_play/SPIResumeCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace VOK::SPIDER {
namespace {

// "10H", "AS", "KD"; a leading '~' marks a face-down card. Each further copy of a card takes the
// next of its eight copies.
class Cards {
 public:
  // An index is suit * 104 + copy * 13 + rank, with the suits in the order S, C, D, H. The first
  // "10H" is 312 + 0 + 9 = 321 and the second 334. The '~' is removed before counting, so face-up
  // and face-down copies of a card share one count.
  int Index(std::string name) {
    if (name.starts_with("~")) name.erase(0, 1);
    const std::string faces[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const std::string suits = "SCDH";
    // The suit is the last character and the face is what comes before it, which lets "10H" work.
    // The face must be in the list, as the search below has no other end.
    const std::string face = name.substr(0, name.size() - 1);
    int rank = 0;
    while (faces[rank] != face) ++rank;
    const int suit = static_cast<int>(suits.find(name.back()));
    return suit * 104 + copies_[name]++ * 13 + rank;
  }

 private:
  std::map<std::string, int> copies_;
};

struct Board {
  // The first entry is column 1; columns left out stay empty in the saved game.
  std::vector<std::vector<std::string>> columns = {};
  // Fifty cards are the five rows of ten that a fresh game still has to deal.
  int stockCards = 50;
  std::vector<std::string> completed = {};  // the completed cards in stored order
  int step = 0;
};

// The listed cards where they are listed; the stock takes cards no column lists.
SPIGameSave Saved(const Board& board) {
  SPIGameSave save;
  Cards cards;
  for (std::size_t c = 0; c < board.columns.size(); ++c)
    for (const std::string& name : board.columns[c]) {
      const int index = cards.Index(name);
      save.indexCardInPlaying[c].lIndex.push_back(index);
      // Flags are stored by card index, not by place in the column.
      save.flipCard[static_cast<std::size_t>(index)] = !name.starts_with("~");
    }
  for (const std::string& name : board.completed) {
    const int index = cards.Index(name);
    save.indexCardInComplete.push_back(index);
    // Completed cards count as face up in a saved game.
    save.flipCard[static_cast<std::size_t>(index)] = true;
  }
  for (int i = 0; i < board.stockCards; ++i) save.indexCardInDeck.push_back(cards.Index("QD"));
  save.step = board.step;
  return save;
}

// King first is the order in which a completed run is stored.
std::vector<std::string> KingDown(const std::string& suit) {
  std::vector<std::string> run;
  for (const char* face : {"K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2", "A"}) run.push_back(face + suit);
  return run;
}

// Joins the runs in the order given, so run 2 starts at the fourteenth card.
std::vector<std::string> Runs(std::initializer_list<std::vector<std::string>> runs) {
  std::vector<std::string> all;
  for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
  return all;
}

// An empty problem means the position must pass; otherwise the text needs to match only the start
// of the reason. Cards to turn up are named in column order.
struct Case {
  const char* name;
  Board board;
  std::string problem;  // the start of the reason, or empty
  std::vector<std::string> turnUp;
};

// A column as dealt and played: down face-down cards under the listed face-up ones.
std::vector<std::string> Column(int down, std::vector<std::string> up) {
  std::vector<std::string> cards(static_cast<std::size_t>(down), "~2C");
  cards.insert(cards.end(), up.begin(), up.end());
  return cards;
}

// A face-up card that is not one rank below the card it lies on is a break, whatever the suits.
// The cases allow a column one break per row dealt, plus one per pair of its dealt cards still
// face up. Column 5 is dealt five cards: with two face down, three are up and make two pairs, so
// two breaks pass; with three face down there is one pair, and the second break is named. A stock
// of 40 means one row dealt.
TEST(SPIResumeCheckTest, ReachablePositionsPassAndTornOnesAreNamed) {
  const Case cases[] = {
      {"a fresh deal shape", {{Column(5, {"KS"}), Column(5, {"9C"}), {}}}, "", {}},
      {"a run falling one rank at a time in mixed suits", {{Column(5, {"9H", "8S", "7D", "6S"})}}, "", {}},
      {"a dealt card on a run", {{Column(5, {"9H", "8S", "JD"}), Column(5, {"QH"})}, 40}, "", {}},
      {"a run built on the dealt card", {{Column(5, {"9H", "8S", "JD", "10D", "9S"})}, 40}, "", {}},
      {"two breaks after two rows", {{Column(5, {"9H", "3S", "JD", "10D"})}, 30}, "", {}},
      {"everything dealt and five runs completed",
       {{Column(5, {"9H", "3S", "JD", "10D", "AS", "KC"})},
        0,
        Runs({KingDown("S"), KingDown("H"), KingDown("S"), KingDown("C"), KingDown("D")})},
       "",
       {}},
      {"a card the deal laid on one turned up again", {{Column(4, {"3S", "AS"})}}, "", {}},
      {"two of the deal's pairs face up in column 5", {{{}, {}, {}, {}, Column(2, {"3S", "AS", "9H"})}}, "", {}},
      {"the uncovered card still face down", {{{"KS"}, Column(5, {"~5H"})}}, "", {"5H"}},
      {"two columns uncovered and left face down", {{{"~KS"}, {}, Column(4, {"~5H"})}}, "", {"KS", "5H"}},
      {"a card on another rank with no row dealt", {{Column(5, {"9H", "7H"})}}, "column 1 has 7H on 9H", {}},
      {"a card on the same rank", {{{}, Column(5, {"9H", "9S"})}}, "column 2 has 9S on 9H", {}},
      {"a card on a lower rank", {{{}, {}, {}, {}, Column(4, {"8H", "9H"})}}, "column 5 has 9H on 8H", {}},
      {"a second break with one row dealt", {{Column(5, {"9H", "8S", "JD", "4D"})}, 40}, "column 1 has 4D on JD", {}},
      {"more of the deal's pairs face up than it laid",
       {{{}, {}, {}, {}, Column(3, {"3S", "AS", "9H"})}},
       "column 5 has 9H on AS",
       {}},
      {"a face-down card above a face-up one", {{Column(1, {"9H", "~8S"})}}, "column 1 has the face-down 8S", {}},
      {"a stock of part of a row", {{{"KS"}}, 45}, "has 45 cards in its stock", {}},
      {"a stock of six rows", {{{"KS"}}, 60}, "has 60 cards in its stock", {}},
      {"part of a completed run", {{{"KS"}}, 50, {"KS", "QS", "JS"}}, "has 3 completed cards", {}},
      {"a completed run of two suits",
       {{{"KS"}}, 50, {"KS", "QS", "JS", "10S", "9S", "8S", "7H", "6S", "5S", "4S", "3S", "2S", "AS"}},
       "has 7H at place 7 of completed run 1",
       {}},
      {"a completed run from the Ace up",
       {{{"KS"}}, 50, Runs({KingDown("S"), {"AC", "2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC"}})},
       "has AC at place 1 of completed run 2",
       {}},
      {"a negative move count", {{{"KS"}}, 50, {}, -1}, "has a negative count of moves", {}},
  };
  for (const Case& c : cases) {
    const SPIResumeCheck::Verdict verdict = SPIResumeCheck::Check(Saved(c.board));
    // An empty text is a prefix of any reason, so a position that must pass needs an exact
    // comparison.
    if (c.problem.empty()) EXPECT_EQ(verdict.problem, "") << c.name;
    else EXPECT_EQ(verdict.problem.rfind(c.problem, 0), 0u) << c.name << ": " << verdict.problem;
    std::vector<std::string> named;
    // The verdict holds card indices; names make a failure readable and leave out which copy was
    // meant.
    for (int index : verdict.turnUp) named.push_back(SPIResumeCheck::Name(index));
    EXPECT_EQ(named, c.turnUp) << c.name;
  }
}

}  // namespace
}  // namespace VOK::SPIDER
