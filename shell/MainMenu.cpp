/*
 * Runs the menu screen: it finds its parts by path, ties buttons to popups and games, slides the
 * two groups in and refits them when the resolution changes. Awake finds and hides the parts,
 * onEnable subscribes to the resolution service, and start lays out once before launching the
 * slides. A resolution change cuts a slide short through EndSlide, so layout and animation do not
 * fight over a position. Choosing a game stores it in DataGameManager and loads the scene whose
 * name the splash left in FlashPage.
 */
#include "shell/MainMenu.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "layout/GameResolutionChange.h"
#include "shell/DataGameManager.h"
#include "shell/Exit.h"
#include "shell/FlashPage.h"
#include "shell/LeaderBoardPopup.h"
#include "shell/LeaderBoardService.h"
#include "shell/PopupManager.h"
#include "shell/Rating.h"
#include "shell/Setting.h"
#include "shell/SoundController.h"
#include "shell/Theme.h"

namespace VOK {
namespace {

constexpr float kParked = 10000.0f;

// The json library reads a brace list as an object only when every element is itself a pair
// starting with a string. The lists of plain paths therefore become arrays, which the constructor
// needs to read them as vectors.
nlohmann::json DefaultPaths() {
  return {
      {"scaleManager", "Canvas"},
      {"canvas", "Canvas"},
      {"collectionButton", "Canvas/ButtonStrip"},
      {"collectionGame", "Canvas/Games"},
      {"solitaireCollection", {"Canvas/Games/Portrait", "Canvas/Games/Landscape"}},
      {"setting", "Canvas/SettingPopup"},
      {"rating", "Canvas/RatingPopup"},
      {"theme", "Canvas/ThemePopup"},
      {"exit", "Canvas/ExitPopup"},
      {"leaderBoard", "Canvas/LeaderBoardPopup"},
      {"buttons",
       {{"settings", {"Canvas/ButtonStrip/Settings"}},
        {"theme", {"Canvas/ButtonStrip/Theme"}},
        {"rating", {"Canvas/ButtonStrip/Rating"}},
        {"leaderBoard", {"Canvas/ButtonStrip/LeaderBoard"}},
        {"moreGames", {"Canvas/ButtonStrip/MoreGames"}},
        {"klondike", {"Canvas/Games/Portrait/Klondike/Play", "Canvas/Games/Landscape/Klondike/Play"}},
        {"spider", {"Canvas/Games/Portrait/Spider/Play", "Canvas/Games/Landscape/Spider/Play"}}}},
  };
}

}  // namespace

// Paths are read here, where a malformed value makes the controller fail with a log line.
MainMenu::MainMenu(const nlohmann::json& params) {
  nlohmann::json paths = DefaultPaths();
  // A merge patch goes into nested objects, so giving one entry of "buttons" leaves the others at
  // their defaults, but a list of paths is replaced whole. A null removes its key: a button is
  // then simply not bound, while a missing part makes at() throw.
  paths.merge_patch(params);
  for (const char* key : {"scaleManager", "canvas", "collectionButton", "collectionGame", "setting", "rating",
                          "theme", "exit", "leaderBoard"}) {
    _partPaths[key] = paths.at(key).get<std::string>();
  }
  _collectionPaths = paths.at("solitaireCollection").get<std::vector<std::string>>();
  _buttonPaths = paths.at("buttons").get<std::map<std::string, std::vector<std::string>>>();
}

// One event serves every menu instance, so a listener need not have a menu at hand to subscribe.
eng::Event<Game>& MainMenu::GameChosen() {
  static eng::Event<Game> event;
  return event;
}

void MainMenu::awake() {
  FindParts();
  BindButtons();
  for (eng::SceneObject* group : {_collectionButton, _collectionGame}) {
    if (!group) continue;
    // Moves still running are finished before the groups are parked, since they would otherwise
    // overwrite the parked positions.
    engine().tweens().stop(*group, true);
    group->setActive(false);
  }
  if (_collectionButton) _collectionButton->setLocalPosition({_collectionButton->localPosition().x, kParked});
  if (_collectionGame) _collectionGame->setLocalPosition({kParked, _collectionGame->localPosition().y});
  for (eng::SceneObject* arrangement : _solitaireCollection) arrangement->setActive(false);
}

eng::SceneObject* MainMenu::FindPart(const std::string& key) const {
  const std::string& path = _partPaths.at(key);
  eng::SceneObject* found = engine().find(path);
  if (!found) eng::log("MainMenu: missing " + key + " at " + path);
  return found;
}

// Two failures are told apart in the log: no object at the path, and an object without the wanted
// controller. Both give null, so the button actions test their popup when clicked.
template <class T>
T* MainMenu::FindPopup(const std::string& key) const {
  eng::SceneObject* found = FindPart(key);
  T* popup = found ? found->getComponent<T>() : nullptr;
  if (found && !popup) eng::log("MainMenu: " + found->name() + " has no popup controller");
  return popup;
}

void MainMenu::FindParts() {
  _ScaleManager = FindPart("scaleManager");
  _canvas = FindPart("canvas");
  _collectionButton = FindPart("collectionButton");
  _collectionGame = FindPart("collectionGame");
  for (const std::string& path : _collectionPaths) {
    if (eng::SceneObject* found = engine().find(path)) _solitaireCollection.push_back(found);
    else eng::log("MainMenu: missing game choices at " + path);
  }
  _Setting = FindPopup<Setting>("setting");
  _Rating = FindPopup<Rating>("rating");
  _Theme = FindPopup<Theme>("theme");
  _Exit = FindPopup<Exit>("exit");
  _LeaderBoardPopup = FindPopup<LeaderBoardPopup>("leaderBoard");
}

void MainMenu::BindButtons() {
  // One action goes to every path listed under the key, so the Play buttons of the portrait and
  // landscape arrangements do the same. A path without a button is logged and the rest are still
  // bound.
  const auto bind = [this](const std::string& key, std::function<void()> action) {
    const auto paths = _buttonPaths.find(key);
    if (paths == _buttonPaths.end()) return;
    for (const std::string& path : paths->second) {
      eng::SceneObject* found = engine().find(path);
      if (found && found->button()) found->button()->onClick.add(action);
      else eng::log("MainMenu: no " + key + " button at " + path);
    }
  };
  bind("settings", [this] { if (_Setting) _Setting->Show(true); });
  bind("theme", [this] { if (_Theme) _Theme->Show(true); });
  bind("rating", [this] { if (_Rating) _Rating->Show(true); });
  bind("leaderBoard", [this] { ShowLeaderBoardUI(); });
  bind("moreGames", [this] {
    if (MoreGameRequested.empty()) eng::log("MainMenu: no more-games screen");
    MoreGameRequested.raise();
  });
  bind("klondike", [this] { ChooseGame(static_cast<int>(Game::SOLITAIRE)); });
  bind("spider", [this] { ChooseGame(static_cast<int>(Game::SPIDER)); });
}

void MainMenu::onEnable() {
  // A back-key lock left from before the menu was disabled must not carry over, or the key could
  // stay dead.
  _waitTwoSeconds = false;
  _resolutionService = GameResolutionChange::Instance();
  if (!_resolutionService) return;
  // The reference to the service's object is kept beside the raw pointer to show later whether the
  // service still exists.
  _resolutionObject = _resolutionService->object().ref();
  _resolutionService->ChangeAllGameResolution.subscribe(this, &MainMenu::_ChangeResolution);
  _resolutionService->ChangeGameResolution.subscribe(this, &MainMenu::_ChangeResolution);
  _resolutionService->UpdateResolution.subscribe(this, &MainMenu::_UpdateResolution);
}

void MainMenu::onDisable() {
  // The service may be destroyed before the menu. The object reference is tested first, because
  // the raw pointer would then dangle.
  if (!_resolutionObject || !_resolutionService) return;
  _resolutionService->ChangeAllGameResolution.unsubscribe(this, &MainMenu::_ChangeResolution);
  _resolutionService->ChangeGameResolution.unsubscribe(this, &MainMenu::_ChangeResolution);
  _resolutionService->UpdateResolution.unsubscribe(this, &MainMenu::_UpdateResolution);
  _resolutionService = nullptr;
}

void MainMenu::start() {
  // The layout comes before the slides, while their handles are still empty. In the other order
  // _UpdateResolution would end both slides before they could be seen.
  _ChangeResolution(false);
  _UpdateResolution(_GetResolution());
  const float delay = engine().time().deltaTime();
  _slideButtonRoutine = startRoutine(_SlideCollectionButton(this, delay));
  _slideGameRoutine = startRoutine(_SlideCollectionGame(this, delay));
}

void MainMenu::update() {
  // A held key is reported frame after frame; the lock raised by _WaitTwoSeconds keeps it from
  // acting again until kBackKeyLock seconds have passed.
  if (engine().input().backHeld() && !_waitTwoSeconds) {
    startRoutine(_WaitTwoSeconds(this));
    BackButton();
  }
}

Resolution MainMenu::_GetResolution() const {
  const eng::View& view = engine().view();
  return ResolutionOf(static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight()));
}

// The argument is ignored: either value refreshes the background for the present screen size.
void MainMenu::_ChangeResolution(bool) {
  if (_Setting) _Setting->UpdateBackGround(_GetResolution(), DataGameManager::Instance().GetBackGround());
}

void MainMenu::_UpdateResolution(Resolution resolution) {
  eng::View& view = engine().view();
  view.setMatchMode(eng::MatchMode::Expand);
  // Slides end before anything is placed, since a move still running would carry the group away
  // from its new position.
  EndSlide(_slideGameRoutine, _collectionGame);
  EndSlide(_slideButtonRoutine, _collectionButton);
  const bool landscape = resolution == Resolution::Landscape;
  view.setReferenceResolution(landscape ? eng::Vec2{1280.0f, 720.0f} : eng::Vec2{720.0f, 1280.0f});
  // The place in the list decides: entry 0 is shown in portrait and entry 1 in landscape, so the
  // paths must be given in that order.
  for (std::size_t i = 0; i < _solitaireCollection.size(); ++i) {
    _solitaireCollection[i]->setActive(static_cast<int>(i) == (landscape ? 1 : 0));
  }
  if (_collectionButton) {
    // Heights are read after the new reference resolution is set. With a canvas 720 high and a
    // strip 100 high, y becomes 360 - 50 = 310.
    _collectionButton->setLocalPosition(
        {_collectionButton->localPosition().x, ScaleHeight() * 0.5f - StripHeight() * 0.5f});
  }
}

// A slide-in that has been started is ended at once: its routine stops, its moves jump to their
// ends and the group stands, shown, in its resting place.
void MainMenu::EndSlide(eng::RoutineHandle handle, eng::SceneObject* group) {
  if (!handle || !group) return;
  // A routine still in its opening delay would later put the group back at its starting point and
  // slide it in again, so it is stopped before the moves are completed.
  stopRoutine(handle);
  // Completing a move starts the next one of its chain; complete until the chain is through.
  for (int guard = 0; guard < 16 && engine().tweens().isTweening(*group); ++guard) engine().tweens().stop(*group, true);
  // A slide stopped during its delay had not shown the group yet. The games group rests at x = 0;
  // the strip's height is set by _UpdateResolution.
  group->setActive(true);
  if (group == _collectionGame) group->setLocalPosition({0.0f, group->localPosition().y});
}

float MainMenu::ScaleHeight() const { return _ScaleManager ? _ScaleManager->size().y : 0.0f; }

float MainMenu::StripHeight() const { return _collectionButton ? _collectionButton->size().y : 0.0f; }

// Moves the group along one axis through the steps (target, seconds), each starting when the
// previous one ends.
void MainMenu::MoveThrough(eng::SceneObject& group, bool vertical, std::vector<Step> steps) {
  if (steps.empty()) return;
  // The step is copied because the erase below destroys the first element. The shortened list then
  // travels by value into the completion callback, and an empty list ends the chain.
  const Step step = steps.front();
  steps.erase(steps.begin());
  // The other axis is read anew at each step and keeps its present value. The group is held by
  // pointer until the chain ends, so it must outlive its moves.
  const eng::Vec2 at = group.localPosition();
  const eng::Vec2 target = vertical ? eng::Vec2{at.x, step.target} : eng::Vec2{step.target, at.y};
  eng::SceneObject* moving = &group;
  engine().tweens().move(group, target, step.seconds).onComplete([this, moving, vertical, steps] {
    MoveThrough(*moving, vertical, steps);
  });
}

eng::Routine MainMenu::_SlideCollectionButton(MainMenu* self, float delay) {
  co_await eng::waitSeconds(delay);
  eng::SceneObject* strip = self->_collectionButton;
  if (!strip) co_return;
  // With a canvas 720 high and a strip 100 high, the strip starts at 410, comes to 310, then
  // swings through 300, 315 and 305 back to 310, in 0.6 + 4 * 0.15 = 1.2 seconds.
  const float top = self->ScaleHeight() * 0.5f - self->StripHeight() * 0.5f;
  strip->setLocalPosition({strip->localPosition().x, self->ScaleHeight() * 0.5f + self->StripHeight() * 0.5f});
  strip->setActive(true);
  self->MoveThrough(*strip, true, {{top, 0.6f}, {top - 10.0f, 0.15f}, {top + 5.0f, 0.15f}, {top - 5.0f, 0.15f}, {top, 0.15f}});
}

eng::Routine MainMenu::_SlideCollectionGame(MainMenu* self, float delay) {
  co_await eng::waitSeconds(delay);
  eng::SceneObject* games = self->_collectionGame;
  if (!games) co_return;
  // The sideways start is made from two heights: 1280 and 100 give x = 1380. The group overshoots
  // to -40, then settles at 0, the resting place EndSlide also uses.
  games->setLocalPosition({self->ScaleHeight() + self->StripHeight(), games->localPosition().y});
  games->setActive(true);
  self->MoveThrough(*games, false, {{-40.0f, 0.5f}, {0.0f, 0.1f}});
}

eng::Routine MainMenu::_WaitTwoSeconds(MainMenu* self) {
  self->_waitTwoSeconds = true;
  co_await eng::waitSeconds(kBackKeyLock);
  self->_waitTwoSeconds = false;
}

void MainMenu::BackButton() {
  if (PopupManager* popups = PopupManager::Instance()) popups->BackButton(_Exit);
}

void MainMenu::ChooseGame(int index) {
  SoundController::Play(Sound::ButtonClick);
  const Game game = static_cast<Game>(index);
  // A solution replay left pending is not what the player chose now: the game deals afresh.
  if (game == Game::SPIDER) DataGameManager::Instance().CancelSpiderReplay();
  // Listeners hear the choice before it is stored, so during the event DataGameManager has not yet
  // been given the new game. It is stored before the scene is loaded, and stays stored even if the
  // play scene is unknown and the menu remains.
  GameChosen().raise(game);
  DataGameManager::Instance().SetGame(game);
  if (FlashPage::ScenePlay.empty()) {
    eng::log("MainMenu: the play scene is not known yet");
    return;
  }
  engine().loadScene(FlashPage::ScenePlay);
}

void MainMenu::ShowLeaderBoardUI() {
  LeaderBoardService* service = LeaderBoardService::Current();
  if (!service) {
    eng::log("No leaderboard service");
    if (_LeaderBoardPopup) _LeaderBoardPopup->Show(true);
    return;
  }
  if (service->IsSignedIn()) {
    OpenLeaderBoards();
    return;
  }
  // The answer may come in a later frame, when the menu is gone. The reference is tested before
  // destroyed(), which would otherwise be called on a dead object.
  eng::ObjectRef self = object().ref();
  service->SignIn([self, this](bool success) {
    if (!self || destroyed()) return;
    if (success) OpenLeaderBoards();
    else if (_LeaderBoardPopup) _LeaderBoardPopup->Show(true);
  });
}

void MainMenu::OpenLeaderBoards() {
  // The service is fetched again because it may have been cleared while the sign-in was pending.
  // Both scores are submitted before the boards are opened.
  LeaderBoardService* service = LeaderBoardService::Current();
  if (!service) return;
  service->SubmitScore(Game::SOLITAIRE);
  service->SubmitScore(Game::SPIDER);
  service->ShowLeaderBoards();
}

}  // namespace VOK
