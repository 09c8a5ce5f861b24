#include "solitaire_play/SOLBoardCheck.h"

#include <array>
#include <vector>

#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"

namespace VOK::SOLITAIRE {
namespace {

std::vector<int> Indices(const std::vector<CORE::Card>& cards) {
  std::vector<int> indices;
  indices.reserve(cards.size());
  for (const CORE::Card& card : cards) indices.push_back(card.Index());
  return indices;
}

std::string Text(const std::vector<int>& indices) {
  std::string text = "[";
  for (std::size_t i = 0; i < indices.size(); ++i) text += (i ? "," : "") + std::to_string(indices[i]);
  return text + "]";
}

std::string Compare(const std::string& place, const std::vector<int>& lists, const std::vector<int>& save) {
  if (lists == save) return "";
  return place + ": the board lists hold " + Text(lists) + ", the saved game " + Text(save);
}

}  // namespace

std::string SOLBoardCheck::Check(const SOLDeckManager& deck, const SOLDataManager& data) {
  const GameSave& save = data.GetGameSaveRecord();
  std::string problem = Compare("deck area", Indices(deck.GetListCardInDeck()), save.CardInDeck);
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
  const std::string deckProblem = save.CheckFullDeck();
  return deckProblem.empty() ? "" : "the board " + deckProblem;
}

std::string SOLBoardCheck::CheckStored(const SOLDataManager& data, const std::string& storedText) {
  std::string error;
  const std::optional<GameSave> stored = GameSave::FromJson(storedText, error);
  if (!stored) return "the stored saved game cannot be read: " + error;
  if (*stored == data.GetGameSaveRecord()) return "";
  return "the stored saved game " + storedText + " is not the record in memory " + data.GetGameSaveRecord().ToJson();
}

}  // namespace VOK::SOLITAIRE
