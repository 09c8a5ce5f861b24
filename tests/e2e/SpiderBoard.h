#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

class AppSession;

// The Spider screen read from an automation dump.
namespace spider {

inline const std::string kRoot = "MainCanvas/Spider/SPIGame";
inline const std::string kBoard = kRoot + "/BoardPortrait";

// One Spider card as the dump shows it: objects are named "Card<index>", a face sprite shows a
// card lying face up.
struct SpiderCard {
  int index = -1;
  std::string path, sprite;
  double y = 0;
  int rank() const { return index % 13 + 1; }
  bool faceUp() const { return sprite.rfind("face_", 0) == 0; }
};

using Columns = std::array<std::vector<SpiderCard>, 10>;

// The ten columns of the portrait board, bottom card first (by their place on screen).
Columns ReadColumns(const nlohmann::json& state);
std::vector<std::vector<int>> Indices(const Columns& columns);
// A face-up top card that fits on another column's top card (one rank below it), and that column.
std::optional<std::pair<int, int>> FindMove(const Columns& columns);
// The text of an object under the board ("Header/Moves/Value"), empty when it is missing.
std::string Text(const nlohmann::json& state, const std::string& path);
int ClockSeconds(const std::string& clock);
// How many of the portrait board's five stock images show.
int VisibleStockImages(const nlohmann::json& state);

// Plays, where the board shows the cards, one tap and one drag of a top card that fits on another
// column, and a deal from the stock whenever no such move is left, until one deal has been made;
// each moved card is checked to have left its column. Counts what it did.
struct Played {
  int taps = 0, drags = 0, deals = 0;
};
Played PlayTapDragAndDeal(AppSession& app);

}  // namespace spider
}  // namespace e2e
