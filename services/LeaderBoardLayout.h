#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace eng {
class SceneObject;
}

namespace VOK {

// One line of the leaderboards screen: a medal for the first three ranks, else the rank number.
struct LeaderBoardRow {
  eng::SceneObject* row = nullptr;
  eng::SceneObject* medal = nullptr;
  eng::SceneObject* rank = nullptr;
  eng::SceneObject* name = nullptr;
  eng::SceneObject* score = nullptr;
};

// The objects of the screen that its controller changes.
struct LeaderBoardParts {
  std::array<eng::SceneObject*, 2> tabs{};  // Klondike, Spider
  std::vector<LeaderBoardRow> rows;
  eng::SceneObject* empty = nullptr;
  eng::SceneObject* close = nullptr;
};

// Builds the leaderboards screen in canvas units under root: a dimmer over the screen behind, and
// a window (scaled to zero until shown) holding the panel with its ribbon title, the two game
// tabs, the column heads, `rows` lines of entries, a message for an empty board and a close button.
class LeaderBoardLayout {
 public:
  static LeaderBoardParts Build(eng::SceneObject& root, std::size_t rows);
};

}  // namespace VOK
