/*
 * Turns a rules board into the solver's position, pile by pile, refusing boards that break the
 * order of a column or a foundation. The two pile readers append to or fill in a shared
 * KlondikePosition, so a refused reading can leave it partly filled. readKlondikePosition runs
 * them over the deck, adds talon and stock, and lets checkPosition judge the whole before handing
 * it out.
 */
#include "solver/klondike/KlondikeDeckPosition.h"

namespace dealgen {

using VOK::SOLITAIRE::SOLCardState;
using VOK::SOLITAIRE::SOLDeck;
using VOK::SOLITAIRE::SOLDrawType;
using VOK::SOLITAIRE::SOLPileName;

namespace {

SolverCard cardOf(const VOK::CORE::Card& c) { return fromGameIndex(c.Index()); }

}  // namespace

// The face-down cards lie under the face-up ones; a face-down card above a face-up one is no
// board of the game.
bool readColumnCards(const std::vector<VOK::CORE::Card>& cards, const std::function<bool(const VOK::CORE::Card&)>& faceUp,
                     int c, KlondikePosition& p) {
  for (const auto& card : cards) {
    const bool up = faceUp(card);
    if (!up && !p.faceUp[c].empty()) return false;
    (up ? p.faceUp[c] : p.faceDown[c]).push_back(cardOf(card));
  }
  return true;
}

// An empty pile is accepted and leaves `p` as it was. A homePile of 0 or more means another pile
// already holds the suit, so the entries must be negative before the first call.
bool readFoundationCards(const std::vector<VOK::CORE::Card>& cards, int pile, KlondikePosition& p) {
  if (cards.empty()) return true;
  const int suit = suitOf(cardOf(cards[0]));
  if (p.homePile[suit] >= 0) return false;
  // A card's code is four times its rank plus its suit, so a pile of suit 2 must read 2, 6, 10 and
  // so on; a pile starting with 6 fails at once.
  for (std::size_t r = 0; r < cards.size(); ++r)
    if (cardOf(cards[r]) != static_cast<SolverCard>(4 * r + suit)) return false;
  p.homePile[suit] = static_cast<std::int8_t>(pile);
  p.home[suit] = static_cast<std::uint8_t>(cards.size());
  return true;
}

// `error` may be null and is written only on failure.
std::optional<KlondikePosition> readKlondikePosition(const SOLDeck& deck, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<KlondikePosition> {
    if (error) *error = why;
    return std::nullopt;
  };
  KlondikePosition p;
  p.draw = deck.DrawType() == SOLDrawType::Draw1 ? 1 : 3;
  const auto up = [&deck](const VOK::CORE::Card& card) { return deck.CardState(card) != SOLCardState::Down; };
  // The casts rely on the columns being the first values of SOLPileName, and on the foundations
  // following each other from Foundation1.
  for (int c = 0; c < kColumns; ++c)
    if (!readColumnCards(deck.Pile(static_cast<SOLPileName>(c)), up, c, p))
      return fail("a face-down card lies on a face-up one");
  for (int pile = 0; pile < 4; ++pile)
    if (!readFoundationCards(deck.Pile(static_cast<SOLPileName>(static_cast<int>(SOLPileName::Foundation1) + pile)), pile, p))
      return fail("a foundation is not an ace-up run of one suit");
  for (const auto& card : deck.CardsInTalon()) p.talon.push_back(cardOf(card));
  // The stock is copied back to front, unlike the talon: the last card of CardsInStock becomes the
  // first of p.stock.
  const auto& stock = deck.CardsInStock();
  for (auto it = stock.rbegin(); it != stock.rend(); ++it) p.stock.push_back(cardOf(*it));
  if (auto bad = checkPosition(p)) return fail(*bad);
  return p;
}

}  // namespace dealgen
