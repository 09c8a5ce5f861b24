/*
 * Converts a game in progress to JSON text and back, and checks which cards a record holds.
 * Writing builds an ordered object, so members come out in the order they are added. Reading
 * passes one Reader over the parsed object and keeps the first error, so FromJson can call it
 * member by member and test for failure once at the end. FromJson checks shape and ranges only;
 * whether the 52 cards are each there once is CheckFullDeck's separate question.
 */
#include "solitaire_play/GameSave.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace VOK::SOLITAIRE {
namespace {

using Json = nlohmann::ordered_json;

// The inner braces form a name and value pair, which makes this an object with an "lIndex" array,
// the shape that Lists expects back.
Json ToJson(const GameSave::ListIndex& list) { return Json{{"lIndex", list.lIndex}}; }

template <std::size_t N>
Json ToJson(const std::array<GameSave::ListIndex, N>& lists) {
  Json array = Json::array();
  for (const GameSave::ListIndex& list : lists) array.push_back(ToJson(list));
  return array;
}

// Reads the members of one stored record; the first problem found ends the reading.
class Reader {
 public:
  explicit Reader(const Json& root) : _root(root) {}

  bool Ok() const { return _error.empty(); }
  const std::string& Error() const { return _error; }

  // Gives null both for a missing member and after any earlier failure, so callers just return on
  // null and the first error stays in place.
  const Json* Member(const char* name) {
    if (!Ok()) return nullptr;
    const auto it = _root.find(name);
    if (it == _root.end()) return Fail(std::string("\"") + name + "\" is missing");
    return &*it;
  }

  template <typename T>
  void Integer(const char* name, T& out) {
    const Json* value = Member(name);
    if (!value) return;
    if (!value->is_number_integer()) return (void)Fail(std::string("\"") + name + "\" is not an integer");
    // Values held as unsigned are compared as unsigned, because TimePlay's 64-bit maximum does not
    // fit a signed type. For Step, 2147483647 passes and 2147483648 is out of range.
    if (value->is_number_unsigned()) {
      const auto v = value->get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return (void)OutOfRange(name);
      out = static_cast<T>(v);
      return;
    }
    const auto v = value->get<std::int64_t>();
    // The lower limit turns away a negative TimePlay, whose minimum is 0. The upper limit is
    // tested only for v > 0, since a negative number cast to unsigned would look huge.
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
      return (void)OutOfRange(name);
    out = static_cast<T>(v);
  }

  // Appends to out and may leave it partly filled on failure; FromJson starts from empty lists and
  // discards the record on any error.
  void Cards(const Json& value, const std::string& what, std::vector<int>& out) {
    if (!Ok()) return;
    if (!value.is_array()) return (void)Fail(what + " is not an array");
    for (const Json& card : value) {
      // An unsigned number beyond the signed 64-bit range turns negative in this conversion and is
      // refused as well.
      if (!card.is_number_integer() || card.get<std::int64_t>() < 0 || card.get<std::int64_t>() > 51)
        return (void)Fail(what + " holds " + card.dump() + ", not a card index");
      out.push_back(card.get<int>());
    }
  }

  template <std::size_t N>
  void Lists(const char* name, std::array<GameSave::ListIndex, N>& out) {
    const Json* value = Member(name);
    if (!value) return;
    if (!value->is_array() || value->size() != N)
      return (void)Fail(std::string("\"") + name + "\" is not an array of " + std::to_string(N));
    for (std::size_t i = 0; i < N && Ok(); ++i) {
      const Json& list = (*value)[i];
      const std::string what = std::string("\"") + name + "\"[" + std::to_string(i) + "]";
      // The contains test has to come first: indexing a const object with an absent key is not
      // allowed in this library.
      if (!list.is_object() || !list.contains("lIndex")) return (void)Fail(what + " has no \"lIndex\"");
      Cards(list["lIndex"], what + ".lIndex", out[i].lIndex);
    }
  }

  void Flips(const char* name, std::array<bool, 52>& out) {
    const Json* value = Member(name);
    if (!value) return;
    if (!value->is_array() || value->size() != out.size())
      return (void)Fail(std::string("\"") + name + "\" is not an array of 52");
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (!(*value)[i].is_boolean()) return (void)Fail(std::string("\"") + name + "\" holds a value that is not a bool");
      out[i] = (*value)[i].get<bool>();
    }
  }

 private:
  const Json* Fail(std::string reason) {
    // Keeps the first reason only, and returns null so that Member can pass the failure straight
    // on.
    if (Ok()) _error = std::move(reason);
    return nullptr;
  }
  const Json* OutOfRange(const char* name) { return Fail(std::string("\"") + name + "\" is out of range"); }

  // A reference, so the parsed root must outlive the Reader.
  const Json& _root;
  std::string _error;
};

}  // namespace

std::string GameSave::ToJson() const {
  Json root;
  // The namespace is spelled out because the member function ToJson hides the free functions of
  // that name.
  root["CardPlaying"] = SOLITAIRE::ToJson(CardPlaying);
  root["CardInDeck"] = CardInDeck;
  root["CardComplete"] = SOLITAIRE::ToJson(CardComplete);
  root["RulesPlaying"] = RulesPlaying;
  root["CardFlip"] = CardFlip;
  root["Step"] = Step;
  root["TimePlay"] = TimePlay;
  root["Score"] = Score;
  root["DeckPass"] = DeckPass;
  return root.dump();
}

std::optional<GameSave> GameSave::FromJson(const std::string& text, std::string& error) {
  // The false argument turns exceptions off; malformed text then comes back as a discarded value,
  // tested next.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }
  GameSave save;
  Reader reader(root);
  reader.Lists("CardPlaying", save.CardPlaying);
  if (const Json* deck = reader.Member("CardInDeck")) reader.Cards(*deck, "\"CardInDeck\"", save.CardInDeck);
  reader.Lists("CardComplete", save.CardComplete);
  reader.Integer("RulesPlaying", save.RulesPlaying);
  reader.Flips("CardFlip", save.CardFlip);
  reader.Integer("Step", save.Step);
  reader.Integer("TimePlay", save.TimePlay);
  reader.Integer("Score", save.Score);
  reader.Integer("DeckPass", save.DeckPass);
  if (!reader.Ok()) {
    error = reader.Error();
    return std::nullopt;
  }
  return save;
}

// Counts each index over all three areas. With card 5 twice and card 6 absent it reports 52 cards,
// card 5 2 times, since the first index not seen exactly once decides the message.
std::string GameSave::CheckFullDeck() const {
  std::array<int, 52> seen{};
  int count = 0;
  auto tally = [&](const std::vector<int>& cards) {
    for (int index : cards) {
      // Guards the array access below, as the fields are public and can be filled without
      // FromJson.
      if (index < 0 || index > 51) return false;
      ++seen[static_cast<std::size_t>(index)];
      ++count;
    }
    return true;
  };
  bool valid = tally(CardInDeck);
  // tally stands before valid so that it runs for every list even after one has failed.
  for (const ListIndex& list : CardPlaying) valid = tally(list.lIndex) && valid;
  for (const ListIndex& list : CardComplete) valid = tally(list.lIndex) && valid;
  if (!valid) return "holds a value that is not a card index";
  for (std::size_t index = 0; index < seen.size(); ++index) {
    if (seen[index] != 1)
      return "holds " + std::to_string(count) + " cards, card " + std::to_string(index) + " " +
             std::to_string(seen[index]) + " times";
  }
  return "";
}

bool GameSave::HoldsCards() const {
  if (!CardInDeck.empty()) return true;
  for (const ListIndex& list : CardPlaying)
    if (!list.lIndex.empty()) return true;
  for (const ListIndex& list : CardComplete)
    if (!list.lIndex.empty()) return true;
  return false;
}

}  // namespace VOK::SOLITAIRE
