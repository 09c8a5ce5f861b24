/*
 * Shows one game's top scores in a popup that is created on first use and found again on later
 * calls. Open picks the board from the current game and calls Show, which fills the rows before
 * PopupBase brings the window in; a tap on a tab reaches the same Fill through ShowBoard. The
 * choice is kept in _board and the objects built by awake in _parts, so Fill depends on awake
 * having run.
 */
#include "services/LeaderBoardScreen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/services/PlatformServices.h"
#include "services/GameServiceController.h"
#include "shell/ButtonMark.h"
#include "shell/DataGameManager.h"
#include "shell/PopupAnimator.h"

namespace VOK {
namespace {

// Indexed by rank - 1, so it needs an entry for each rank to which FillRow gives a medal.
constexpr eng::Color kMedalTints[] = {{1.0f, 0.78f, 0.15f, 1.0f}, {0.75f, 0.77f, 0.8f, 1.0f}, {0.8f, 0.5f, 0.25f, 1.0f}};

// Every value other than SOLITAIRE becomes SPIDER, so the result names a game that has a board.
Game BoardOf(Game game) { return game == Game::SOLITAIRE ? Game::SOLITAIRE : Game::SPIDER; }

}  // namespace

LeaderBoardScreen::LeaderBoardScreen(const nlohmann::json& params) : PopupBase(params) {}

LeaderBoardScreen* LeaderBoardScreen::Open() {
  eng::Engine* engine = eng::Engine::current();
  if (!engine) {
    eng::log("LeaderBoardScreen: no engine to show the leaderboards in");
    return nullptr;
  }
  auto* screen = engine->findComponent<LeaderBoardScreen>();
  if (!screen) {
    eng::SceneObject& root = engine->createObject(kObjectName);
    root.setCanvas(true);
    screen = &root.addComponent<LeaderBoardScreen>();
  }
  // Set before Show, which fills the rows from it.
  screen->_board = BoardOf(DataGameManager::Instance().GetGame());
  screen->Show(true);
  return screen;
}

void LeaderBoardScreen::awake() {
  if (!object().findChild("Window")) {
    // Built ahead of PopupBase::awake, because the close button must exist when it is bound.
    _parts = LeaderBoardLayout::Build(object(), kRows);
    object().find("Window")->addComponent<PopupAnimator>();
  }
  PopupBase::awake();  // binds the close button
  Bind("Window/Panel/TabKlondike", [this] { Click(); ShowBoard(Game::SOLITAIRE); });
  Bind("Window/Panel/TabSpider", [this] { Click(); ShowBoard(Game::SPIDER); });
}

void LeaderBoardScreen::Show(bool value) {
  Click();
  if (value) Fill();
  // Already open: the lists are fresh, and adding it again would count it twice as open.
  if (value && !IsHidden()) return;
  PopupBase::Show(value);
}

void LeaderBoardScreen::ShowBoard(Game game) {
  _board = BoardOf(game);
  Fill();
}

void LeaderBoardScreen::Fill() {
  ButtonMark::MarkOnly({_parts.tabs[0], _parts.tabs[1]}, _board == Game::SOLITAIRE ? 0 : 1);
  const auto entries =
      eng::PlatformServices::leaderboard().topEntries(GameServiceController::LeaderBoardId(_board), _parts.rows.size());
  // Rows past the end of the list get null and are hidden: with 2 entries, rows 0 and 1 are filled
  // and the rest switched off.
  for (std::size_t i = 0; i < _parts.rows.size(); ++i) FillRow(_parts.rows[i], i < entries.size() ? &entries[i] : nullptr);
  if (_parts.empty) _parts.empty->setActive(entries.empty());
}

void LeaderBoardScreen::FillRow(const LeaderBoardRow& row, const eng::LeaderboardEntry* entry) {
  if (!row.row) return;
  row.row->setActive(entry != nullptr);
  if (!entry) return;
  // Rows are reused from one board to the next, so each property is set again, the plain tint
  // included.
  row.row->setTint(entry->localPlayer ? kLocalRowTint : kRowTint);
  // The lower bound matters too: a rank of 0 shows its number, since it would index before the
  // start of the tints.
  const bool medal = entry->rank >= 1 && entry->rank <= 3;
  row.medal->setActive(medal);
  if (medal) row.medal->setTint(kMedalTints[entry->rank - 1]);
  row.rank->setActive(!medal);
  row.rank->text()->setValue(std::to_string(entry->rank));
  row.name->text()->setValue(entry->playerName);
  row.score->text()->setValue(std::to_string(entry->score));
}

}  // namespace VOK
