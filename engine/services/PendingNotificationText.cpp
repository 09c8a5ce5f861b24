/*
 * Turns a notification into a JSON object and back. Reading checks every field's presence and type
 * before extracting any, so the caller gets a complete notification or null.
 */
#include "engine/services/PendingNotificationText.h"

#include <nlohmann/json.hpp>

namespace eng {
namespace {

// Exactly four numbers, in the order r, g, b, a that toText writes; whole numbers are accepted as
// well as fractions.
bool isColour(const nlohmann::json& json) {
  if (!json.is_array() || json.size() != 4) return false;
  for (const auto& part : json) {
    if (!part.is_number()) return false;
  }
  return true;
}

// The order of the tests matters: each contains() guards the lookup after it, because operator[]
// on a const JSON object must not be given a missing key.
bool hasFields(const nlohmann::json& json) {
  return json.is_object() && json.contains("title") && json["title"].is_string() && json.contains("text") &&
         json["text"].is_string() && json.contains("smallIcon") && json["smallIcon"].is_string() &&
         json.contains("smallIconColour") && isColour(json["smallIconColour"]) && json.contains("due") &&
         json["due"].is_number_integer();
}

}  // namespace

std::string toText(const PendingNotification& n) {
  // The ordered type keeps the fields in the order listed here instead of sorting them by key.
  const nlohmann::ordered_json json = {
      {"title", n.title},
      {"text", n.text},
      {"smallIcon", n.smallIcon},
      {"smallIconColour", {n.smallIconColour.r, n.smallIconColour.g, n.smallIconColour.b, n.smallIconColour.a}},
      {"due", n.dueMilliseconds}};
  return json.dump();
}

std::optional<PendingNotification> pendingNotificationFromText(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that fails to parse arrives here as a discarded value and is turned away by the object
  // test.
  if (!hasFields(json)) return std::nullopt;
  const auto& c = json["smallIconColour"];
  return PendingNotification{json["title"].get<std::string>(), json["text"].get<std::string>(),
                             Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()),
                             json["smallIcon"].get<std::string>(), json["due"].get<std::int64_t>()};
}

}  // namespace eng
