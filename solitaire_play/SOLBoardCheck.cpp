/*
 * Turns the board lists into card indices and compares them with the save record pile by pile,
 * then asks the record itself whether it holds a full deck. A second check parses the stored text
 * back into a record and compares that with the one in memory. Both only read their arguments and
 * report through the returned text.
 */
#include "solitaire_play/SOLBoardCheck.h"

#include <array>
#include <vector>

#include "play/BoardCheckText.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"

namespace VOK::SOLITAIRE {
namespace {

using PLAY::BoardCheckText;

std::vector<int> Indices(const std::vector<CORE::Card>& cards) { return BoardCheckText::Indices(cards); }

std::string Compare(const std::string& place, const std::vector<int>& lists, const std::vector<int>& save) {
  return BoardCheckText::Compare(place, lists, save);
}

}  // namespace

std::string SOLBoardCheck::Check(const SOLDeckManager& deck, const SOLDataManager& data) {
  const GameSave& save = data.GetGameSaveRecord();
  std::string problem = Compare("deck area", Indices(deck.GetListCardInDeck()), save.CardInDeck);
  // Both loops also test problem.empty(), so the first mismatch ends the comparison and no later
  // pile overwrites its text.
  for (int c = 0; c < kColumnCount && problem.empty(); ++c) {
    const auto column = static_cast<SOLColumnStay>(c);
    problem = Compare("column " + std::string(ColumnName(column)), Indices(deck.GetListCardPlaying(column)),
                      save.CardPlaying[static_cast<std::size_t>(c)].lIndex);
  }
  for (int p = 0; p < kCompleteCount && problem.empty(); ++p) {
    problem = Compare("foundation " + std::to_string(p),
                      Indices(deck.GetListCardComplete(static_cast<SOLCompletePosition>(p))),
                      save.CardComplete[static_cast<std::size_t>(p)].lIndex);
  }
  if (!problem.empty()) return problem;
  // By now the lists and the record agree, so a fault found in the record holds for the board
  // lists too.
  const std::string deckProblem = save.CheckFullDeck();
  return deckProblem.empty() ? "" : "the board " + deckProblem;
}

std::string SOLBoardCheck::CheckStored(const SOLDataManager& data, const std::string& storedText) {
  std::string error;
  const std::optional<GameSave> stored = GameSave::FromJson(storedText, error);
  // The test of stored before the dereference matters: when parsing fails the optional is empty,
  // the third argument is plain false, and error carries the reason.
  return BoardCheckText::Stored(stored.has_value(), error, stored && *stored == data.GetGameSaveRecord(), storedText,
                                data.GetGameSaveRecord().ToJson());
}

}  // namespace VOK::SOLITAIRE
