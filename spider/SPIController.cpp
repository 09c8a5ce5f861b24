/*
 * Builds the card names once and then starts the rules tables; later lookups read the finished
 * map.
 */
#include "spider/SPIController.h"

#include <array>

#include "spider/SPICard.h"
#include "spider/SPILogic.h"

namespace VOK::SPIDER {
namespace {

// Indexed by SPICard::RankOrder and SPICard::SuitNumber.
constexpr std::array<const char*, 13> kRankTexts = {"A", "2", "3",  "4", "5", "6", "7",
                                                    "8", "9", "10", "J", "Q", "K"};
// Same order as SPICard::_DicSuits, so symbol and suit agree.
constexpr std::array<const char*, 4> kSuitSymbols = {"♠", "♣", "♦", "♥"};

}  // namespace

SPIController& SPIController::Instance() {
  static SPIController instance;
  return instance;
}

void SPIController::Initialize() {
  if (_Init) return;
  _Init = true;
  for (int i = 0; i < SPICard::kIndexCount; ++i) CardNames[i] = NameOf(i);
  SPILogic::Instance().Initialize();
}

std::string SPIController::CardName(int index) const {
  // find keeps the lookup const and adds no entry for an unknown index.
  const auto it = CardNames.find(index);
  return it == CardNames.end() ? std::string() : it->second;
}

std::string SPIController::NameOf(int index) {
  if (!SPICard::ValidIndex(index)) return {};
  const SPICard card(index);
  // Index 117 has rank 117 % 13 = 0 and suit 117 / 104 = 1, which gives "A♣".
  return std::string(kRankTexts[card.RankOrder()]) + kSuitSymbols[card.SuitNumber()];
}

}  // namespace VOK::SPIDER
