#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/services/LeaderboardEntry.h"
#include "services/LeaderBoardLayout.h"
#include "shell/Game.h"
#include "shell/PopupBase.h"

namespace VOK {

// Our leaderboards screen: a popup with a tab per game listing the best entries of its board
// (rank, player, score; the local player's line picked out). It builds its own objects when it
// awakes, in canvas units, so it needs only a top-level canvas object to live on. Opened through
// Open(); closed by its close button or the back key (it is one of the open popups).
class LeaderBoardScreen : public PopupBase {
 public:
  static constexpr const char* kObjectName = "LeaderBoardScreen";
  static constexpr std::size_t kRows = 6;
  // The tint of an entry's line; the local player's line is picked out in gold.
  static constexpr eng::Color kRowTint{0.85f, 0.74f, 0.56f, 0.35f};
  static constexpr eng::Color kLocalRowTint{1.0f, 0.8f, 0.3f, 0.85f};

  LeaderBoardScreen() : LeaderBoardScreen(nlohmann::json::object()) {}
  explicit LeaderBoardScreen(const nlohmann::json& params);

  // Shows the screen of the current scene, making it first if the scene has none, on the board
  // of the game chosen last in the menu. Null when there is no engine.
  static LeaderBoardScreen* Open();

  using PopupBase::Show;
  void Show(bool value) override;
  // Switches to the board of SOLITAIRE or SPIDER (any other game shows Spider's, as the play
  // scene does) and lists its entries afresh.
  void ShowBoard(Game game);
  Game GetBoard() const { return _board; }
  const LeaderBoardParts& GetParts() const { return _parts; }

 protected:
  void awake() override;

 private:
  void Fill();
  void FillRow(const LeaderBoardRow& row, const eng::LeaderboardEntry* entry);

  LeaderBoardParts _parts;
  Game _board = Game::SOLITAIRE;
};

}  // namespace VOK
