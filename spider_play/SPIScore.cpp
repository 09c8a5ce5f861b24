/*
 * Turns the score counters into JSON and back, all or nothing: one bad field rejects the whole
 * text.
 */
#include "spider_play/SPIScore.h"

#include <nlohmann/json.hpp>

namespace VOK::SPIDER {

std::string SPIScore::ToJson() const {
  // ordered_json keeps insertion order; plain json would sort the keys by name.
  nlohmann::ordered_json json;
  json["playingToComplete"] = playingToComplete;
  json["flip"] = flip;
  json["time"] = time;
  json["undo"] = undo;
  json["hint"] = hint;
  return json.dump();
}

std::optional<SPIScore> SPIScore::FromJson(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  SPIScore score;
  for (auto [name, field] : {std::pair{"playingToComplete", &score.playingToComplete}, std::pair{"flip", &score.flip},
                             std::pair{"time", &score.time}, std::pair{"undo", &score.undo}, std::pair{"hint", &score.hint}}) {
    // 3.0 is refused too, being a float.
    if (!json.contains(name) || !json[name].is_number_integer()) return std::nullopt;
    *field = json[name].get<std::int32_t>();
  }
  return score;
}

}  // namespace VOK::SPIDER
