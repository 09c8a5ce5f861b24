#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// One card object of the Klondike screen as the automation dump shows it. Card objects are named
// after their card ("10Co"); the face sprite ("face_10_heart") shows a card lying face up.
struct CardView {
  std::string name, path, place;  // place: the parent's name, "Column3", "Foundation1" or "Deck"
  std::string sprite;
  bool visible = false;
  bool input = false;
  int drawOrder = 0;
  nlohmann::json rect;

  int rank() const;  // 1 (ace) .. 13 (king)
  bool red() const;
  std::string suit() const { return name.substr(name.size() - 2); }  // Bi, Ch, Ro or Co
  bool faceUp() const { return sprite.rfind("face_", 0) == 0; }
};

// A legal move found on the board: a tap on the card (it goes to a foundation), or a drag of the
// card onto the target object; place is where the card must lie afterwards.
struct KlondikeMove {
  std::string card;
  std::string target;  // empty for a tap
  std::string place;   // a place name, or "Foundation" for any foundation
  bool covered = false;  // cards lie on it: only its top edge shows
};

// The Klondike board read from a dump: the seven columns and four foundations bottom card first,
// the stock and talon in draw order.
class KlondikeBoard {
 public:
  static constexpr const char* kRoot = "MainCanvas/Solitaire/SOLGame";

  explicit KlondikeBoard(const nlohmann::json& state);

  // Foundation moves first, then runs that uncover a card, then the talon's top card.
  std::optional<KlondikeMove> nextMove() const;
  // The stock's button as shown: the stock, or the empty stock that recycles the talon.
  std::string stockButton() const { return stockButton_; }
  const CardView* find(const std::string& name) const;
  std::vector<const CardView*> tableauAndFoundations() const;
  std::vector<std::string> deckNames() const;
  std::size_t cardCount() const;

  // The command that makes the move: a tap on the card, or a drag onto the target. A covered card
  // is picked up by its top edge, the only part that shows, and put down with the same hold.
  nlohmann::json command(const nlohmann::json& state, const KlondikeMove& move, int steps = 10) const;
  // The text of an object under the board ("Header/Moves/Value"), empty when it is missing.
  static std::string text(const nlohmann::json& state, const std::string& path);
  // Seconds of a "mm:ss" clock text, -1 when it is none.
  static int clockSeconds(const std::string& clock);

 private:
  void add(CardView card, const std::string& parentPath);
  std::optional<KlondikeMove> foundationMove(const CardView& card) const;
  std::optional<KlondikeMove> columnMove(const CardView& card, int fromColumn) const;
  const CardView* talonTop() const;

  std::array<std::vector<CardView>, 7> columns_;
  std::array<std::vector<CardView>, 4> foundations_;
  std::array<std::string, 7> columnPaths_;
  std::vector<CardView> deck_;
  std::string stockButton_;
};

}  // namespace e2e
