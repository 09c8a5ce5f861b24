/*
 * Turns the live board into a solver position and asks the Klondike solver about it.
 * ReadBoardPosition builds and checks the position; the two judge functions each search it with
 * whole-run moves first and with every move only if that finds no win. PositionFingerprint hashes
 * the same structure. Nothing is kept between calls.
 */
#include "solitaire_play/SOLBoardPosition.h"

#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solver/SplitMix.h"
#include "solver/klondike/KlondikeDeckPosition.h"
#include "solver/klondike/KlondikePositionSolver.h"

namespace VOK::SOLITAIRE {

using dealgen::KlondikePosition;
using dealgen::SolverCard;

namespace {

SolverCard CardOf(const CORE::Card& card) { return dealgen::fromGameIndex(card.Index()); }

}  // namespace

std::optional<KlondikePosition> ReadBoardPosition(const SOLDeckManager& deck, const SOLDataManager& data, int turned,
                                                  std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<KlondikePosition> {
    if (error) *error = why;
    return std::nullopt;
  };
  KlondikePosition p;
  // Every rule other than OneCard is read as a draw of three.
  p.draw = data.RulesPlaying() == SOLRules::OneCard ? 1 : 3;
  // The card order comes from deck but the face-up state from data, so both must describe the same
  // moment.
  const auto up = [&data](const CORE::Card& card) { return data.GetCardFlip(card); };
  for (int c = 0; c < kColumnCount; ++c)
    if (!dealgen::readColumnCards(deck.GetListCardPlaying(static_cast<SOLColumnStay>(c)), up, c, p))
      return fail("a face-down card lies on a face-up one");
  for (int pile = 0; pile < kCompleteCount; ++pile)
    if (!dealgen::readFoundationCards(deck.GetListCardComplete(static_cast<SOLCompletePosition>(pile)), pile, p))
      return fail("a foundation is not an ace-up run of one suit");
  const auto cards = deck.GetListCardInDeck();
  // A turned count equal to the deck size is valid: all cards are then in the talon and the stock
  // is empty.
  if (turned < 0 || turned > static_cast<int>(cards.size())) return fail("the turned count lies outside the deck");
  // With 5 cards and turned = 2, cards 0 and 1 go to the talon and 2 to 4 to the stock, each in
  // list order.
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) (i < turned ? p.talon : p.stock).push_back(CardOf(cards[i]));
  if (auto bad = dealgen::checkPosition(p)) return fail(*bad);
  return p;
}

PLAY::Verdict JudgePosition(const KlondikePosition& position, const std::atomic<bool>& cancel) {
  // Budgets in expansions: about 0.2 s and 0.8 s of one core in the release build.
  dealgen::KlondikeLimits quick;
  quick.expansions = 300'000;
  quick.wholeRunsOnly = true;
  dealgen::KlondikeAnswer answer = dealgen::solveKlondikePosition(position, quick, &cancel);
  // Anything short of Solved leads to the second search, even Lost, because the first one left out
  // legal moves. A cancel skips it.
  if (answer.verdict != dealgen::KlondikeVerdict::Solved && !cancel) {
    dealgen::KlondikeLimits full;
    full.expansions = 1'200'000;
    answer = dealgen::solveKlondikePosition(position, full, &cancel);
  }
  // Tested before the answer is used, so a cancelled call returns the empty verdict even if a line
  // was found.
  if (cancel) return {};
  switch (answer.verdict) {
    case dealgen::KlondikeVerdict::Solved:
      return {PLAY::Winnable::Yes, std::move(answer.actions)};
    case dealgen::KlondikeVerdict::Lost:
      return {PLAY::Winnable::Lost, {}};
    default:
      return {};
  }
}

PLAY::Winnable JudgeWithin(const KlondikePosition& position, std::int64_t expansions) {
  dealgen::KlondikeLimits quick;
  // The division rounds down and the full search gets the remainder: 1003 expansions split into
  // 250 and 753, never more than the budget in total.
  quick.expansions = expansions / 4;
  quick.wholeRunsOnly = true;
  quick.shortenLine = false;  // the verdict alone is returned
  if (dealgen::solveKlondikePosition(position, quick).verdict == dealgen::KlondikeVerdict::Solved) return PLAY::Winnable::Yes;
  dealgen::KlondikeLimits full;
  full.expansions = expansions - quick.expansions;
  full.shortenLine = false;
  switch (dealgen::solveKlondikePosition(position, full).verdict) {
    case dealgen::KlondikeVerdict::Solved:
      return PLAY::Winnable::Yes;
    case dealgen::KlondikeVerdict::Lost:
      return PLAY::Winnable::Lost;
    default:
      return PLAY::Winnable::Unknown;
  }
}

std::uint64_t PositionFingerprint(const KlondikePosition& p) {
  std::uint64_t h = static_cast<std::uint64_t>(p.draw);
  // Each value is mixed into the running hash, so the order of the calls below is part of the
  // digest.
  auto mix = [&h](std::uint64_t v) { h = dealgen::splitMix(h ^ v); };
  auto mixCards = [&mix](const std::vector<SolverCard>& cards, std::uint64_t tag) {
    // The tag and length go in ahead of the cards, so the same cards split differently between two
    // lists feed different values. Three face-up cards start with 2 << 8 | 3 = 515.
    mix(tag << 8 | cards.size());
    for (SolverCard c : cards) mix(c);
  };
  for (int c = 0; c < dealgen::kColumns; ++c) {
    mixCards(p.faceDown[c], 1);
    mixCards(p.faceUp[c], 2);
  }
  // The cast to eight bits keeps a negative homePile out of the home bits: -1 becomes 255 instead
  // of setting every higher bit.
  for (int s = 0; s < 4; ++s) mix(static_cast<std::uint64_t>(p.home[s]) << 8 | static_cast<std::uint8_t>(p.homePile[s]));
  mixCards(p.talon, 3);
  mixCards(p.stock, 4);
  return h;
}

}  // namespace VOK::SOLITAIRE
