/*
 * Checks the verdict on whether a saved board could have come from play. Boards are written as
 * card names, Saved turns them into a full 52-card record, and the check returns a problem text,
 * empty when the board is acceptable, plus the cards that need turning face up.
 */
#include "solitaire_play/SOLResumeCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace VOK::SOLITAIRE {
namespace {

// "10H", "AS", "KD"; a leading '~' marks a face-down card.
int Index(std::string name) {
  if (name.starts_with("~")) name.erase(0, 1);
  const std::string faces[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const std::string suits = "SCDH";
  const std::string face = name.substr(0, name.size() - 1);
  int value = 0;
  while (faces[value] != face) ++value;
  // Indices run four to a rank, starting with the threes and ending with the twos. For "10H" the
  // value is 9, (9 + 11) % 13 = 7, and 7 * 4 + 3 = 31; "3S" gives 0 and "AS" gives 44.
  return ((value + 11) % 13) * 4 + static_cast<int>(suits.find(name.back()));
}

struct Board {
  std::vector<std::vector<std::string>> columns;
  std::vector<std::vector<std::string>> foundations;
  int rules = 0;
};

// The board as stored: listed cards where they are listed, every other card in the deck area.
GameSave Saved(const Board& board) {
  GameSave save;
  std::set<int> placed;
  auto place = [&](const std::string& name, std::vector<int>& into) {
    into.push_back(Index(name));
    placed.insert(Index(name));
    // The flag is true for a face-up card. Cards left for the deck area keep the record's default.
    save.CardFlip[static_cast<std::size_t>(Index(name))] = !name.starts_with("~");
  };
  for (std::size_t c = 0; c < board.columns.size(); ++c)
    for (const std::string& name : board.columns[c]) place(name, save.CardPlaying[c].lIndex);
  for (std::size_t p = 0; p < board.foundations.size(); ++p)
    for (const std::string& name : board.foundations[p]) place(name, save.CardComplete[p].lIndex);
  for (int i = 0; i < 52; ++i)
    if (!placed.count(i)) save.CardInDeck.push_back(i);
  save.RulesPlaying = board.rules;
  return save;
}

// turnUp names, in column order, the uncovered cards that are stored face down and that the check
// should report for turning.
struct Case {
  const char* name;
  Board board;
  std::string problem;  // the start of the reason, or empty
  std::vector<std::string> turnUp;
};

TEST(SOLResumeCheckTest, ReachablePositionsPassAndTornOnesAreNamed) {
  const Case cases[] = {
      {"a fresh deal shape", {{{"KS"}, {"~2C", "5H"}, {"~3D", "~4S", "9C"}}, {}}, "", {}},
      {"runs of alternate colours and foundations from the Ace",
       {{{"KS", "QH", "JC", "10D"}, {"~2C", "5H", "4S"}}, {{"AH", "2H", "3H"}, {"AC"}}},
       "",
       {}},
      {"the uncovered card still face down", {{{"KS"}, {"~2C", "~5H"}}, {}}, "", {"5H"}},
      {"two columns uncovered and left face down", {{{"~KS"}, {"~2C", "~5H"}}, {}}, "", {"KS", "5H"}},
      {"an empty board with everything in the deck", {{}, {}}, "", {}},
      {"a run split between columns leaves a gap",
       {{{"~2C", "9H", "7S"}, {"~3D", "8D"}}, {}},
       "column 1 has 7S on 9H",
       {}},
      {"same colour in a run", {{{"~2C", "9H", "8D"}}, {}}, "column 1 has 8D on 9H", {}},
      {"a rank skipped", {{{}, {"~2C", "9H", "7C"}}, {}}, "column 2 has 7C on 9H", {}},
      {"a face-down card above a face-up one", {{{"~2C", "9H", "~8S"}}, {}}, "column 1 has the face-down 8S", {}},
      {"a foundation that does not start with its Ace", {{}, {{"2H"}}}, "foundation 1 has 2H at place 1", {}},
      {"a foundation of two suits", {{}, {{}, {"AS", "2C"}}}, "foundation 2 has 2C at place 2", {}},
      {"a foundation out of order", {{}, {{"AD", "3D"}}}, "foundation 1 has 3D at place 2", {}},
      {"no such draw rule", {{}, {}, 2}, "names no draw rule", {}},
  };
  for (const Case& c : cases) {
    const SOLResumeCheck::Verdict verdict = SOLResumeCheck::Check(Saved(c.board));
    // Only the start of the reason is compared, so a case may leave out the rest of the message.
    // Columns, foundations and places are counted from 1 in it.
    if (c.problem.empty()) EXPECT_EQ(verdict.problem, "") << c.name;
    else EXPECT_EQ(verdict.problem.rfind(c.problem, 0), 0u) << c.name << ": " << verdict.problem;
    std::vector<int> turnUp;
    for (const std::string& name : c.turnUp) turnUp.push_back(Index(name));
    EXPECT_EQ(verdict.turnUp, turnUp) << c.name;
  }
}

TEST(SOLResumeCheckTest, NegativeCountsAreRefused) {
  GameSave save = Saved({{{"KS"}}, {}});
  save.Step = -1;
  EXPECT_EQ(SOLResumeCheck::Check(save).problem, "has a negative count of moves or passes");
  // Step is made valid again so that the second refusal can come only from DeckPass.
  save.Step = 3;
  save.DeckPass = -2;
  EXPECT_EQ(SOLResumeCheck::Check(save).problem, "has a negative count of moves or passes");
}

}  // namespace
}  // namespace VOK::SOLITAIRE
