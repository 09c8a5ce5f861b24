/*
 * Judges a stored game in stages, first the counts, then the columns, then the foundations, and
 * stops at the first problem. Each helper returns an empty string for a pass or a text naming the
 * problem, which Check puts in the verdict. The column stage also collects the cards to be turned
 * up.
 */
#include "solitaire_play/SOLResumeCheck.h"

namespace VOK::SOLITAIRE {
namespace {

// Card indices are 4 x rank + suit with ranks from the three up to the two; suits spade, club,
// diamond, heart.
int FaceValue(int index) { return (index / 4 + 2) % 13; }  // Ace 0 .. King 12
int Suit(int index) { return index % 4; }
bool Red(int index) { return Suit(index) >= 2; }

std::string Name(int index) {
  static const char* const kFaces[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char* const kSuits[] = {"S", "C", "D", "H"};
  // Index 47 gives 47 / 4 + 2 = 13, wrapped to face 0, and suit 47 % 4 = 3, so the name is "AH".
  return std::string(kFaces[FaceValue(index)]) + kSuits[Suit(index)];
}

std::string CheckColumn(const GameSave& save, std::size_t column, std::vector<int>& turnUp) {
  // The list runs from the bottom of the column to its top card. CardFlip is indexed by card, not
  // by place in the column.
  const std::vector<int>& cards = save.CardPlaying[column].lIndex;
  const std::string where = "column " + std::to_string(column + 1);
  std::size_t down = 0;
  while (down < cards.size() && !save.CardFlip[static_cast<std::size_t>(cards[down])]) ++down;
  for (std::size_t i = down; i < cards.size(); ++i)
    if (!save.CardFlip[static_cast<std::size_t>(cards[i])])
      return where + " has the face-down " + Name(cards[i]) + " above a face-up card";
  // An empty column also has down == size, but must not reach back(); it falls through and passes.
  if (down == cards.size() && down > 0) {
    turnUp.push_back(cards.back());  // stopped before the uncovered card was turned
    return "";
  }
  // Starting one past the first face-up card keeps it from being compared with the face-down card
  // under it, which may be anything.
  for (std::size_t i = down + 1; i < cards.size(); ++i) {
    const int below = cards[i - 1], above = cards[i];
    // A black 6 (value 5) on a red 7 (value 6) passes: 5 + 1 = 6 and the colours differ.
    if (FaceValue(above) + 1 != FaceValue(below) || Red(above) == Red(below))
      return where + " has " + Name(above) + " on " + Name(below) + ", which is no run";
  }
  return "";
}

std::string CheckFoundation(const std::vector<int>& cards, std::size_t slot) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The place is the expected face value, so the first card must be an Ace, whose suit then
    // binds the rest. An empty foundation passes.
    const bool fits = FaceValue(cards[i]) == static_cast<int>(i) && Suit(cards[i]) == Suit(cards.front());
    if (!fits)
      return "foundation " + std::to_string(slot + 1) + " has " + Name(cards[i]) + " at place " + std::to_string(i + 1);
  }
  return "";
}

std::string CheckCounts(const GameSave& save) {
  if (save.RulesPlaying != 0 && save.RulesPlaying != 1) return "names no draw rule (" + std::to_string(save.RulesPlaying) + ")";
  if (save.Step < 0 || save.DeckPass < 0) return "has a negative count of moves or passes";
  return "";
}

}  // namespace

SOLResumeCheck::Verdict SOLResumeCheck::Check(const GameSave& save) {
  Verdict verdict;
  verdict.problem = CheckCounts(save);
  for (std::size_t c = 0; c < save.CardPlaying.size() && verdict.problem.empty(); ++c)
    verdict.problem = CheckColumn(save, c, verdict.turnUp);
  for (std::size_t p = 0; p < save.CardComplete.size() && verdict.problem.empty(); ++p)
    verdict.problem = CheckFoundation(save.CardComplete[p].lIndex, p);
  // Columns checked before the problem was found may have named cards already; a rejected game
  // must not hand them on.
  if (!verdict.problem.empty()) verdict.turnUp.clear();
  return verdict;
}

}  // namespace VOK::SOLITAIRE
