/*
 * Connects the board with the position solver. ReadBoardPosition turns the board lists and saved
 * faces into a solver position or gives a reason why it cannot, JudgePosition runs the solver on
 * such a position and reduces its answer to a verdict, and PositionFingerprint hashes it to a
 * number for cheap comparison. The last two need only the position, not the live game.
 */
#include "spider_play/SPIBoardPosition.h"

#include "solver/SplitMix.h"
#include "solver/spider/SpiderDeckPosition.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"

namespace VOK::SPIDER {

using dealgen::SpiderPosition;

std::optional<SpiderPosition> ReadBoardPosition(const SPIDeckManager& deck, const SPIDataManager& data,
                                                std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<SpiderPosition> {
    if (error) *error = why;
    return std::nullopt;
  };
  SpiderPosition p;
  p.suits = dealgen::suitCount(data.TypePlaying());
  for (int c = 0; c < kSPIColumnCount; ++c) {
    for (const SPICard& card : deck.GetCardPlay(ColumnAt(c))) {
      const bool up = data.GetFlipGameSave(card);
      // The position keeps hidden and open cards of a column in two lists, so it can only express
      // hidden cards lying beneath open ones. Any other order would be lost, hence the refusal.
      if (!up && !p.faceUp[static_cast<std::size_t>(c)].empty()) return fail("a face-down card lies on a face-up one");
      (up ? p.faceUp : p.faceDown)[static_cast<std::size_t>(c)].push_back(dealgen::solverCard(card, p.suits));
    }
  }
  const std::vector<SPICard>& stock = deck.GetAllCardDeck();
  // The loop below reads a full row at a time and would run past the end on a partial one. With
  // ten columns, 50 stock cards become 5 rows.
  if (stock.size() % SpiderPosition::kColumns != 0) return fail("the stock does not hold whole rows");
  for (std::size_t row = 0; row < stock.size(); row += SpiderPosition::kColumns) {
    std::array<std::uint8_t, SpiderPosition::kColumns> cards{};
    for (int c = 0; c < SpiderPosition::kColumns; ++c) cards[static_cast<std::size_t>(c)] = dealgen::solverCard(stock[row + static_cast<std::size_t>(c)], p.suits);
    p.rows.push_back(cards);
  }
  const std::size_t complete = deck.GetCardComplete().size();
  if (complete % kSPIRunSize != 0) return fail("a finished run is on its way home");
  // Only the number of finished runs counts, so foundations are filled from the first: 26 cards at
  // 13 per run mark the first two. The second bound keeps g inside the array.
  for (std::size_t g = 0; g < complete / kSPIRunSize && g < SpiderPosition::kFoundations; ++g) p.foundationFull[g] = true;
  if (auto bad = dealgen::checkSpiderPosition(p)) return fail(*bad);
  return p;
}

PLAY::Verdict JudgePosition(const SpiderPosition& position, const std::atomic<bool>& cancel,
                            const dealgen::SpiderSolution* earlierLine) {
  dealgen::SpiderAnswer answer = dealgen::solveSpiderPosition(position, {}, &cancel, earlierLine);
  // After a cancel the answer is dropped whatever it says, since a search cut short proves
  // nothing.
  if (cancel) return {};
  switch (answer.verdict) {
    case dealgen::SpiderVerdict::Solved:
      return {PLAY::Winnable::Yes, std::move(answer.solution.actions),
              {answer.solution.oneCardSteps.begin(), answer.solution.oneCardSteps.end()}};
    case dealgen::SpiderVerdict::Lost: return {PLAY::Winnable::Lost, {}};
    // Neither solved nor lost gives the same empty verdict as a cancel, so an undecided position
    // is never reported as lost.
    default: return {};
  }
}

std::uint64_t PositionFingerprint(const SpiderPosition& p) {
  std::uint64_t h = static_cast<std::uint64_t>(p.suits);
  // Each value is mixed into the result of all earlier ones, so the order of cards matters.
  auto mix = [&h](std::uint64_t v) { h = dealgen::splitMix(h ^ v); };
  auto mixCards = [&mix](const std::vector<std::uint8_t>& cards, std::uint64_t tag) {
    // Tag and length go ahead of the cards to mark where a list begins: three face-up cards start
    // with 2 * 256 + 3 = 515. Without this, a card shifted from one list to the next could leave
    // the sequence unchanged.
    mix(tag << 8 | cards.size());
    for (std::uint8_t c : cards) mix(c);
  };
  for (int c = 0; c < SpiderPosition::kColumns; ++c) {
    mixCards(p.faceDown[static_cast<std::size_t>(c)], 1);
    mixCards(p.faceUp[static_cast<std::size_t>(c)], 2);
  }
  mix(3u << 8 | p.rows.size());
  for (const auto& row : p.rows)
    for (std::uint8_t c : row) mix(c);
  // Just the number of finished runs goes in, so positions that differ only in which foundations
  // are full get the same fingerprint.
  mix(static_cast<std::uint64_t>(p.runsDone()));
  return h;
}

}  // namespace VOK::SPIDER
