#include "spider_play/SPIResumeCheck.h"

#include <algorithm>

#include "spider/SPICard.h"
#include "spider_play/SPIColumn.h"

namespace VOK::SPIDER {
namespace {

constexpr int kRowSize = kSPIColumnCount;
constexpr int kStockRows = 5;
constexpr int kRunSize = kSPIRunSize;

std::string Name(int index) { return SPIResumeCheck::Name(index); }

std::string CheckStock(const SPIGameSave& save) {
  const std::size_t size = save.indexCardInDeck.size();
  if (size % kRowSize == 0 && size <= kRowSize * kStockRows) return "";
  return "has " + std::to_string(size) + " cards in its stock, which is no number of rows left to deal";
}

// Completed runs are stored a run at a time, each from its King down to its Ace.
std::string CheckCompleted(const std::vector<int>& cards) {
  if (cards.size() % kRunSize != 0)
    return "has " + std::to_string(cards.size()) + " completed cards, which is no number of whole runs";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const SPICard card(cards[i]), king(cards[i - i % kRunSize]);
    if (card.SuitNumber() != king.SuitNumber() || card.RankOrder() != kRunSize - 1 - static_cast<int>(i % kRunSize))
      return "has " + Name(cards[i]) + " at place " + std::to_string(i % kRunSize + 1) + " of completed run " +
             std::to_string(i / kRunSize + 1) + ", which is no run from the King down";
  }
  return "";
}

std::string CheckColumn(const SPIGameSave& save, std::size_t column, int rowsDealt, std::vector<int>& turnUp) {
  const std::vector<int>& cards = save.indexCardInPlaying[column].lIndex;
  const std::string where = "column " + std::to_string(column + 1);
  const auto up = [&save](int index) { return save.flipCard[static_cast<std::size_t>(index)]; };
  std::size_t down = 0;
  while (down < cards.size() && !up(cards[down])) ++down;
  for (std::size_t i = down; i < cards.size(); ++i)
    if (!up(cards[i])) return where + " has the face-down " + Name(cards[i]) + " above a face-up card";
  if (down == cards.size()) {
    if (down > 0) turnUp.push_back(cards.back());  // stopped before the uncovered card was turned
    return "";
  }
  // A card lies on one that is not a rank above it only where a row was dealt, or where the deal
  // laid it on a card that is face up now (an undo of a completed run leaves such a card turned).
  const int dealtHere = column < 4 ? 6 : 5;
  const int allowed = rowsDealt + std::max(0, dealtHere - 1 - static_cast<int>(down));
  int breaks = 0;
  for (std::size_t i = down + 1; i < cards.size(); ++i) {
    const SPICard below(cards[i - 1]), above(cards[i]);
    if (above.RankOrder() + 1 == below.RankOrder() || ++breaks <= allowed) continue;
    return where + " has " + Name(cards[i]) + " on " + Name(cards[i - 1]) + ": no move puts it there, and the deal and " +
           std::to_string(rowsDealt) + " rows dealt explain only " + std::to_string(allowed) + " such breaks";
  }
  return "";
}

}  // namespace

std::string SPIResumeCheck::Name(int index) {
  static const char* const kFaces[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const char* const kSuits[] = {"S", "C", "D", "H"};
  const SPICard card(index);
  if (card.Index() < 0) return "?";
  return std::string(kFaces[card.RankOrder()]) + kSuits[card.SuitNumber()];
}

SPIResumeCheck::Verdict SPIResumeCheck::Check(const SPIGameSave& save) {
  Verdict verdict;
  if (save.step < 0) verdict.problem = "has a negative count of moves";
  if (verdict.problem.empty()) verdict.problem = CheckStock(save);
  if (verdict.problem.empty()) verdict.problem = CheckCompleted(save.indexCardInComplete);
  const int rowsDealt = kStockRows - static_cast<int>(save.indexCardInDeck.size()) / kRowSize;
  for (std::size_t c = 0; c < kSPIColumnCount && verdict.problem.empty(); ++c)
    verdict.problem = CheckColumn(save, c, rowsDealt, verdict.turnUp);
  if (!verdict.problem.empty()) verdict.turnUp.clear();
  return verdict;
}

}  // namespace VOK::SPIDER
