/*
 * Turns a stored Spider game into JSON text and back, and checks which cards it holds. Reading
 * goes from the outside in: the text must parse, every member must be present, then each is
 * checked for type and range before it is copied. The first failure sets the error text and gives
 * no record at all. FromJson does not look for repeated or missing cards; CheckFullDeck does that
 * as a separate step.
 */
#include "spider_play/SPIGameSave.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "spider/SPIDeck.h"

namespace VOK::SPIDER {
namespace {

using Json = nlohmann::ordered_json;

// Appends to the list as it goes, so after a failure it may hold the first few values; FromJson
// then drops the whole record. A number written as 3.0 is refused, as it is not an integer type in
// JSON terms here.
bool ReadIndices(const Json& value, std::vector<int>& into, const std::string& name, std::string& error) {
  if (!value.is_array()) {
    error = name + " is not a list";
    return false;
  }
  for (const Json& item : value) {
    if (!item.is_number_integer() || !SPICard::ValidIndex(item.get<int>())) {
      error = name + " holds " + item.dump() + ", which is no card index";
      return false;
    }
    into.push_back(item.get<int>());
  }
  return true;
}

}  // namespace

std::string SPIGameSave::ToJson() const {
  Json json;
  json["indexCardInDeck"] = indexCardInDeck;
  json["indexCardInComplete"] = indexCardInComplete;
  Json columns = Json::array();
  for (const ListIndex& column : indexCardInPlaying) columns.push_back(Json{{"lIndex", column.lIndex}});
  json["indexCardInPlaying"] = columns;
  json["flipCard"] = flipCard;
  json["step"] = step;
  json["time"] = time;
  json["score"] = score;
  return json.dump();
}

std::optional<SPIGameSave> SPIGameSave::FromJson(const std::string& text, std::string& error) {
  // With exceptions turned off, bad text comes back as a discarded value, which the next line
  // tests.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "the text is not a JSON object";
    return std::nullopt;
  }
  // Must run before any member is read: operator[] on a const JSON object may not be used with a
  // key that is absent.
  for (const char* member : {"indexCardInDeck", "indexCardInComplete", "indexCardInPlaying", "flipCard", "step", "time", "score"})
    if (!json.contains(member)) {
      error = std::string("the member ") + member + " is missing";
      return std::nullopt;
    }
  SPIGameSave save;
  if (!ReadIndices(json["indexCardInDeck"], save.indexCardInDeck, "indexCardInDeck", error)) return std::nullopt;
  if (!ReadIndices(json["indexCardInComplete"], save.indexCardInComplete, "indexCardInComplete", error)) return std::nullopt;
  const Json& columns = json["indexCardInPlaying"];
  if (!columns.is_array() || columns.size() != kSPIColumnCount) {
    error = "indexCardInPlaying does not hold ten columns";
    return std::nullopt;
  }
  for (std::size_t c = 0; c < kSPIColumnCount; ++c) {
    if (!columns[c].is_object() || !columns[c].contains("lIndex")) {
      error = "column " + std::to_string(c) + " has no lIndex";
      return std::nullopt;
    }
    if (!ReadIndices(columns[c]["lIndex"], save.indexCardInPlaying[c].lIndex, "column " + std::to_string(c), error))
      return std::nullopt;
  }
  const Json& flips = json["flipCard"];
  if (!flips.is_array() || flips.size() != save.flipCard.size()) {
    error = "flipCard does not hold 416 flags";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < flips.size(); ++i) {
    if (!flips[i].is_boolean()) {
      error = "flipCard holds a value that is not true or false";
      return std::nullopt;
    }
    save.flipCard[i] = flips[i].get<bool>();
  }
  // A negative time is refused because it is read below as unsigned, where -1 would become an
  // enormous number of seconds.
  if (!json["step"].is_number_integer() || (!json["time"].is_number_unsigned() && !json["time"].is_number_integer()) ||
      !json["score"].is_number_integer() || (json["time"].is_number_integer() && json["time"].get<std::int64_t>() < 0)) {
    error = "step, time or score is not a whole number";
    return std::nullopt;
  }
  save.step = json["step"].get<std::int32_t>();
  save.time = json["time"].get<std::uint64_t>();
  save.score = json["score"].get<std::int32_t>();
  return save;
}

// Compares the two sorted lists, so the pile and order of a card do not matter but repeats do. If
// one card appears twice in place of another, both sides have 104 entries and the check still
// fails.
std::string SPIGameSave::CheckFullDeck(SPIType type) const {
  std::vector<int> held = indexCardInDeck;
  held.insert(held.end(), indexCardInComplete.begin(), indexCardInComplete.end());
  for (const ListIndex& column : indexCardInPlaying) held.insert(held.end(), column.lIndex.begin(), column.lIndex.end());
  SPIDeck supply(type);
  std::vector<int> expected;
  for (const SPICard& card : supply.AvaliableCards()) expected.push_back(card.Index());
  std::sort(held.begin(), held.end());
  std::sort(expected.begin(), expected.end());
  if (held == expected) return "";
  return "holds " + std::to_string(held.size()) + " cards, not the " + std::to_string(expected.size()) +
         " cards of its suit count once each";
}

// Looks at the piles alone; a record with steps, time or face-up flags but no card counts as
// empty.
bool SPIGameSave::HoldsCards() const {
  if (!indexCardInDeck.empty() || !indexCardInComplete.empty()) return true;
  return std::any_of(indexCardInPlaying.begin(), indexCardInPlaying.end(),
                     [](const ListIndex& column) { return !column.lIndex.empty(); });
}

}  // namespace VOK::SPIDER
