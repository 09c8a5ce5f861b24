/*
 * Turns one JSON snapshot of the app's state into a Klondike table and picks the next move on it.
 * The constructor files the listed objects by path into columns, foundations, deck and stock
 * button, then sorts each pile by draw order, so that back() is its topmost card. nextMove() works
 * on those piles alone, and command() turns its answer into the tap or drag to send. A board never
 * follows the game: after a command, build a new one from a fresh state.
 */
#include "tests/e2e/KlondikeBoard.h"

#include "tests/e2e/AppSession.h"

#include <algorithm>
#include <set>

namespace e2e {
namespace {

// The length test has to come first: for the name "A", size() - 2 would wrap round and the second
// substr would throw.
bool isCardName(const std::string& name) {
  static const std::set<std::string> ranks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const std::set<std::string> suits = {"Bi", "Ch", "Ro", "Co"};
  return name.size() >= 3 && ranks.count(name.substr(0, name.size() - 2)) && suits.count(name.substr(name.size() - 2));
}

std::string parentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The number in a place name ("Column3" -> 2), or -1 when the name is not prefix + digit.
int slotOf(const std::string& place, const std::string& prefix, int count) {
  // Exactly one character may follow the prefix, so "Column10" fails here; "Column0" gives slot -1
  // and "Column8" slot 7 of 7, both refused by the range test below.
  if (place.rfind(prefix, 0) != 0 || place.size() != prefix.size() + 1) return -1;
  const int slot = place.back() - '1';
  return slot >= 0 && slot < count ? slot : -1;
}

// Stable, so cards with equal draw order keep the order in which the state lists them.
void sortByDrawOrder(std::vector<CardView>& cards) {
  std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.drawOrder < b.drawOrder; });
}

// A red 6 goes on a face-up black 7 (7 == 6 + 1). Only the card landed on is checked for its face;
// the moving card is the caller's choice.
bool opposite(const CardView& card, const CardView& onto) {
  return onto.faceUp() && card.red() != onto.red() && onto.rank() == card.rank() + 1;
}

}  // namespace

// Relies on the constructor's isCardName() filter: what reaches stoi is then "2" to "10", while
// other text would make it throw.
int CardView::rank() const {
  const std::string rank = name.substr(0, name.size() - 2);
  if (rank == "A") return 1;
  if (rank == "J") return 11;
  if (rank == "Q") return 12;
  if (rank == "K") return 13;
  return std::stoi(rank);
}

bool CardView::red() const {
  return suit() == "Ro" || suit() == "Co";
}

KlondikeBoard::KlondikeBoard(const nlohmann::json& state) {
  const std::string root = kRoot;
  for (const auto& object : state.value("objects", nlohmann::json::array())) {
    const std::string path = object.value("path", "");
    const std::string parent = parentOf(path);
    const std::string name = nameOf(path);
    const bool visible = object.value("visible", false);
    if ((name == "DeckButton" || name == "BoardDeckImage") && parent == root + "/Deck" && visible) {
      stockButton_ = path;
    } else if (const int column = slotOf(name, "Column", 7); column >= 0 && visible) {
      // A column that isn't visible gets no path here, and columnMove() offers a king no empty
      // column without one.
      columnPaths_[static_cast<std::size_t>(column)] = path;
    } else if (isCardName(name) && parent.rfind(root + "/", 0) == 0) {
      // Cards that aren't visible are kept too, so cardCount() and deckNames() include them.
      add({name, path, nameOf(parent), object.value("sprite", ""), visible, object.value("button", false),
           object.value("drawOrder", 0), object.value("rect", nlohmann::json::array())},
          parent);
    }
  }
  for (auto& column : columns_) sortByDrawOrder(column);
  for (auto& foundation : foundations_) sortByDrawOrder(foundation);
  sortByDrawOrder(deck_);
}

// A card whose parent is none of these places is dropped and missing from cardCount().
void KlondikeBoard::add(CardView card, const std::string& parentPath) {
  if (const int column = slotOf(card.place, "Column", 7); column >= 0) {
    columns_[static_cast<std::size_t>(column)].push_back(std::move(card));
  } else if (const int foundation = slotOf(card.place, "Foundation", 4); foundation >= 0) {
    foundations_[static_cast<std::size_t>(foundation)].push_back(std::move(card));
  } else if (parentPath == std::string(kRoot) + "/Deck") {
    deck_.push_back(std::move(card));
  }
}

// An ace fits the first empty foundation, a 5 the one topped by the 4 of its suit. The empty
// target tells command() to tap the card, not drag it.
std::optional<KlondikeMove> KlondikeBoard::foundationMove(const CardView& card) const {
  for (const auto& foundation : foundations_) {
    const bool fits = foundation.empty() ? card.rank() == 1
                                         : foundation.back().suit() == card.suit() && foundation.back().rank() + 1 == card.rank();
    if (fits) return KlondikeMove{card.name, "", "Foundation"};
  }
  return std::nullopt;
}

// The first fitting column from the left wins. A fromColumn of -1, used for the talon, rules none
// out.
std::optional<KlondikeMove> KlondikeBoard::columnMove(const CardView& card, int fromColumn) const {
  for (int c = 0; c < 7; ++c) {
    const auto& column = columns_[static_cast<std::size_t>(c)];
    if (c == fromColumn) continue;
    const std::string place = "Column" + std::to_string(c + 1);
    if (column.empty() && card.rank() == 13 && !columnPaths_[static_cast<std::size_t>(c)].empty())
      return KlondikeMove{card.name, columnPaths_[static_cast<std::size_t>(c)], place};
    if (!column.empty() && opposite(card, column.back())) return KlondikeMove{card.name, column.back().path, place};
  }
  return std::nullopt;
}

const CardView* KlondikeBoard::talonTop() const {
  const CardView* top = nullptr;
  for (const auto& card : deck_) {
    if (card.visible && card.input && (!top || card.drawOrder >= top->drawOrder)) top = &card;
  }
  return top;
}

// Foundation moves come first, then runs between columns, and the talon's card onto a column last.
// An empty result means only the stock is left to turn.
std::optional<KlondikeMove> KlondikeBoard::nextMove() const {
  const CardView* talon = talonTop();
  for (const auto& column : columns_) {
    if (!column.empty() && column.back().faceUp())
      if (auto move = foundationMove(column.back())) return move;
  }
  if (talon)
    if (auto move = foundationMove(*talon)) return move;
  // Only the lowest face-up card of a column moves, so that no run goes back and forth; a king
  // already at the bottom stays.
  for (int c = 0; c < 7; ++c) {
    const auto& column = columns_[static_cast<std::size_t>(c)];
    const auto lowest = std::find_if(column.begin(), column.end(), [](const auto& card) { return card.faceUp(); });
    if (lowest == column.end() || (lowest == column.begin() && lowest->rank() == 13)) continue;
    if (auto move = columnMove(*lowest, c)) {
      // Set when other cards lie on the moved one, which makes command() drag by coordinates.
      move->covered = &*lowest != &column.back();
      return move;
    }
  }
  if (talon) return columnMove(*talon, -1);
  return std::nullopt;
}

const CardView* KlondikeBoard::find(const std::string& name) const {
  for (const CardView* card : tableauAndFoundations()) {
    if (card->name == name) return card;
  }
  for (const auto& card : deck_) {
    if (card.name == name) return &card;
  }
  return nullptr;
}

// The pointers lead into this board's own piles, so they must not outlive it.
std::vector<const CardView*> KlondikeBoard::tableauAndFoundations() const {
  std::vector<const CardView*> cards;
  for (const auto& column : columns_)
    for (const auto& card : column) cards.push_back(&card);
  for (const auto& foundation : foundations_)
    for (const auto& card : foundation) cards.push_back(&card);
  return cards;
}

std::vector<std::string> KlondikeBoard::deckNames() const {
  std::vector<std::string> names;
  for (const auto& card : deck_) names.push_back(card.name);
  return names;
}

std::size_t KlondikeBoard::cardCount() const { return tableauAndFoundations().size() + deck_.size(); }

// Takes a move found on this board and the state it was built from, since the card and the target
// are looked up again by name and path.
nlohmann::json KlondikeBoard::command(const nlohmann::json& state, const KlondikeMove& move, int steps) const {
  const CardView& card = *find(move.card);
  if (move.target.empty()) return {{"cmd", "tap"}, {"object", card.path}};
  if (!move.covered) return {{"cmd", "drag"}, {"object", card.path}, {"toObject", move.target}, {"steps", steps}};
  const nlohmann::json& from = card.rect;
  const nlohmann::json& to = AppSession::findObject(state, move.target)->at("rect");
  // Grips a covered card just below its top edge, where the cards over it leave it free: a rect of
  // 100, 200, 80, 112 gives the point 140, 208.
  const double hold = 8.0;
  return {{"cmd", "drag"},
          {"from", {from[0].get<double>() + from[2].get<double>() / 2, from[1].get<double>() + hold}},
          {"to", {to[0].get<double>() + to[2].get<double>() / 2, to[1].get<double>() + hold}},
          {"steps", steps}};
}

std::string KlondikeBoard::text(const nlohmann::json& state, const std::string& path) {
  const nlohmann::json* object = AppSession::findObject(state, std::string(kRoot) + "/" + path);
  return object ? object->value("text", "") : "";
}

// "2:05" gives 2 * 60 + 5 = 125; text without a colon gives -1.
int KlondikeBoard::clockSeconds(const std::string& clock) {
  const auto colon = clock.find(':');
  return colon == std::string::npos ? -1 : std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

}  // namespace e2e
