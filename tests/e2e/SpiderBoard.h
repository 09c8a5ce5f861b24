#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

class AppSession;

// One Spider card as the dump shows it: objects are named "Card<index>", a face sprite shows a
// card lying face up.
struct SpiderCard {
  int index = -1;
  std::string path, sprite;
  double y = 0;
  int rank() const { return index % 13 + 1; }
  bool faceUp() const { return sprite.rfind("face_", 0) == 0; }
};

// The Spider board read from a dump of the portrait screen.
class SpiderBoard {
 public:
  using Columns = std::array<std::vector<SpiderCard>, 10>;
  static constexpr const char* kRoot = "MainCanvas/Spider/SPIGame";
  static constexpr const char* kBoard = "MainCanvas/Spider/SPIGame/BoardPortrait";

  explicit SpiderBoard(const nlohmann::json& state);

  // The ten columns, bottom card first (by their place on screen).
  const Columns& columns() const { return columns_; }
  std::vector<std::vector<int>> indices() const { return indicesOf(columns_); }
  static std::vector<std::vector<int>> indicesOf(const Columns& columns);
  // A face-up top card that fits on another column's top card (one rank below it), and that column.
  std::optional<std::pair<int, int>> findMove() const;
  // The stock's row images shown (one for each row left to deal), and the one a press deals from.
  int stockImages() const { return stockImages_; }
  std::string stockButton() const;

  // Splash, menu and the Spider screen, then settle seconds of play.
  static void open(AppSession& app, double settle);
  // The text of an object under the screen root ("Header/Moves/Value"), empty when it is missing.
  static std::string text(const nlohmann::json& state, const std::string& path);

  // Plays, where the board shows the cards, one tap and one drag of a top card that fits on
  // another column, and a deal from the stock whenever no such move is left, until one deal has
  // been made; each moved card is checked to have left its column. Counts what it did.
  struct Played {
    int taps = 0, drags = 0, deals = 0;
  };
  static Played playTapDragAndDeal(AppSession& app);

 private:
  Columns columns_;
  int stockImages_ = 0;
};

}  // namespace e2e
