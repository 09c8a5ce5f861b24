/*
 * Checks library records by playing them: checkKlondikeRecord validates the deal text, loads both
 * strings into a new SOLDeck, runs the steps in order and stops at the first problem, which it
 * returns as text.
 */
#include "tools/dealgen/KlondikeRecordCheck.h"

#include <vector>

#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "solitaire/SOLUtils.h"

namespace dealgen {

using VOK::SOLITAIRE::SOLDeck;
using VOK::SOLITAIRE::SOLPileName;
using VOK::SOLITAIRE::SOLUtils;

namespace {

// Relies on the tableau piles having the lowest values of the enum, up to Tableau7.
bool isTableau(SOLPileName pile) { return static_cast<int>(pile) <= static_cast<int>(SOLPileName::Tableau7); }

std::string stepText(int step, const VOK::SOLITAIRE::SOLPilePair& pair) {
  return "step " + std::to_string(step) + " (action " +
         std::to_string(SOLUtils::GetActionIndex(pair.first, pair.second)) + ")";
}

}  // namespace

std::optional<std::string> checkFullDeck(const std::string& dealString, int cards) {
  std::vector<bool> seen(static_cast<std::size_t>(cards), false);
  int count = 0;
  for (std::string_view part : SOLUtils::SplitComma(dealString, cards + 1)) {
    std::optional<int> value = SOLUtils::ParseInt(part);
    if (!value || *value < 0 || *value >= cards) return "the deal holds \"" + std::string(part) + "\", not a card";
    if (seen[static_cast<std::size_t>(*value)]) return "the deal holds card " + std::to_string(*value) + " twice";
    seen[static_cast<std::size_t>(*value)] = true;
    ++count;
  }
  // The values so far are distinct and in range, so there can be at most `cards` of them and this
  // test catches a deal that is too short, such as 51 cards.
  if (count != cards) return "the deal holds " + std::to_string(count) + " cards, not " + std::to_string(cards);
  return std::nullopt;
}

std::optional<std::string> checkKlondikeRecord(const std::string& dealString, const std::string& actionString,
                                               VOK::SOLITAIRE::SOLDrawType drawType) {
  if (auto bad = checkFullDeck(dealString, 52)) return bad;
  VOK::SOLITAIRE::SOLController::Instance().Initialize();
  SOLDeck deck;
  if (!deck.ResetFromClearString(dealString, actionString, drawType)) return std::string("the board refuses the record");
  const int steps = deck.KnownActionsStepCount();
  if (steps > 255) return "the solution has " + std::to_string(steps) + " steps, more than 255";
  for (int step = 0; step < steps; ++step) {
    const auto pair = deck.KnownActions()[static_cast<std::size_t>(step)];
    if (isTableau(pair.first) && isTableau(pair.second)) {
      // Run length and carry count are taken before DoAction changes the columns.
      const auto run = deck.getOpenCards(pair.first).size();
      const int carried = deck.CanMoveCount(pair.first, pair.second);
      // A count of 0 is left for DoAction below to judge. With 5 face-up cards and a count of 3
      // the record fails here, even if the board would accept the move.
      if (carried != 0 && static_cast<std::size_t>(carried) != run)
        return stepText(step, pair) + " carries " + std::to_string(carried) + " of the " + std::to_string(run) +
               " face-up cards of its column";
    }
    SOLPileName from, to;
    if (!deck.DoAction(step, from, to)) return stepText(step, pair) + " is refused by the board";
  }
  if (!deck.IsWon()) return "the board is not won after the last step";
  return std::nullopt;
}

}  // namespace dealgen
