/*
 * Each frame update() either hides the dot or runs one fixed pass: read the board if its counts
 * changed, collect an answer from the tracker, then paint. The judging runs apart from the frame
 * with a cancel flag, and _AwaitAnswer waits for it as a routine. WinningLine() is the gate shared
 * by the side menu entry, the controller's two hooks and SolveFromHere(). Hiding the dot resets
 * the tracker and the remembered look, so a later showing starts from a fresh reading.
 */
#include "solitaire_play/SOLWinnability.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/RewindOffer.h"
#include "play/VerdictDot.h"
#include "shell/ButtonMark.h"
#include "solitaire_play/SOLAutoPlay.h"
#include "solitaire_play/SOLBoardPosition.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace VOK::SOLITAIRE {

SOLWinnability::SOLWinnability(const nlohmann::json& params)
    : _indicatorPath(params.value("indicator", std::string("Header/Time/Verdict"))),
      _tapPath(params.value("tap", std::string("Header/Time/Verdict/Tap"))),
      _solveEntryPath(params.value("solveEntry", std::string("SideMenu/SolveHere"))) {}

SOLWinnability::~SOLWinnability() {
  // The event is subscribed with a pointer to this component, so a subscription still open here
  // must end with it.
  if (_subscribed) PlayerOptions::Changed().unsubscribe(this, &SOLWinnability::_OptionChanged);
}

void SOLWinnability::awake() {
  _manager = object().getComponent<SOLGamePlayManager>();
  _indicator = object().find(_indicatorPath);
  _solveEntry = object().find(_solveEntryPath);
  if (!_manager || !_indicator) eng::log("SOLWinnability: missing the play controller or the indicator " + _indicatorPath);
  if (_indicator) _indicator->setActive(false);
  // The tap button is optional: without it the dot still shows the verdict.
  if (eng::SceneObject* tap = object().find(_tapPath); tap && tap->button()) tap->button()->onClick.add([this] { OfferRewind(); });
  if (!_manager) return;
  _manager->Hooks.CanSolveFromHere = [this] { return WinningLine() != nullptr; };
  _manager->Hooks.SolveFromHere = [this] { SolveFromHere(); };
}

void SOLWinnability::onEnable() {
  // _subscribed keeps it to one subscription however often the component is enabled, and lets the
  // destructor know whether one is left.
  if (_subscribed) return;
  PlayerOptions::Changed().subscribe(this, &SOLWinnability::_OptionChanged);
  _subscribed = true;
}

void SOLWinnability::onDisable() {
  if (!_subscribed) return;
  PlayerOptions::Changed().unsubscribe(this, &SOLWinnability::_OptionChanged);
  _subscribed = false;
}

// The switch takes effect at once, also on a screen that sleeps while idle.
void SOLWinnability::_OptionChanged(PlayerOption option, bool) {
  if (option == PlayerOption::SolWinnability) update();
}

// _Observe() uses the manager and its deck UI without checking them, so it may run only after this
// returned true.
bool SOLWinnability::_Shown() const {
  return _manager && _indicator && PlayerOptions::Get(PlayerOption::SolWinnability) && !_manager->IsAutoPlay() &&
         !_manager->IsWin() && _manager->GetDeckUIManager();
}

void SOLWinnability::update() {
  if (!_Shown()) {
    _Hide();
    return;
  }
  // Set before _Paint(), because WinningLine() answers null while this is false.
  _watching = true;
  _Observe();
  _tracker.Poll();
  _Paint();
}

void SOLWinnability::_Hide() {
  // The tracker is reset only on the first hidden frame after a shown one. -1 can't equal a packed
  // look, which is never negative, so the next shown frame paints.
  if (_watching) _tracker.Reset();
  _settled = false;
  _painted = -1;
  _watching = false;
  if (_indicator && _indicator->activeSelf()) _indicator->setActive(false);
  if (_solveEntry) ButtonMark::SetUsable(_solveEntry, false);
}

// The board is read again only when a move, undo, stock press or turn may have changed it, so an
// idle frame costs the game thread nothing but this comparison.
void SOLWinnability::_Observe() {
  const SOLDeckManager& deck = SOLDeckManager::Instance();
  SOLDataManager& data = SOLDataManager::Instance();
  const int turned = _manager->GetDeckUIManager()->GetCardCount();
  const std::array<std::int64_t, 4> seen{data.GetStepCount(), _manager->GetCountStep(), turned, deck.GetSizeCardInDeck()};
  // Equal counts are enough only for a settled board: one caught in the middle of a move is read
  // again every frame until it yields a position.
  if (_settled && seen == _seen) return;
  _seen = seen;
  const auto position = ReadBoardPosition(deck, data, turned);
  _settled = position.has_value();
  if (!position) return;  // between two frames of a move (a card about to turn): asked once it settles
  const bool wasDeciding = _tracker.Deciding();
  // The question owns a copy of the position, so the board may change while it is being judged.
  _tracker.Observe(_manager->GetCountStep(), PositionFingerprint(*position),
                   [p = *position](const std::atomic<bool>& cancel) { return JudgePosition(p, cancel); });
  // Only the change from idle to deciding starts a routine; when a new question replaces a running
  // one, the routine already waiting covers both.
  if (_tracker.Deciding() && !wasDeciding) _awaiting = startRoutine(_AwaitAnswer(this));
}

eng::Routine SOLWinnability::_AwaitAnswer(SOLWinnability* self) {
  co_await eng::waitUntil([self] { return !self->_tracker.Deciding(); });
}

// Only a change of what the dot shows touches the scene.
void SOLWinnability::_Paint() {
  // Packs everything the painting depends on into one number: the verdict from bit 2 up, deciding
  // in bit 1, a known line in bit 0. A verdict of value 1 with a line and no question running
  // gives 4 + 0 + 1 = 5.
  const int look = static_cast<int>(_tracker.Current()) << 2 | (_tracker.Deciding() ? 2 : 0) | (WinningLine() ? 1 : 0);
  if (_indicator->activeSelf() && look == _painted) return;
  _painted = look;
  PLAY::PaintVerdictDot(*_indicator, _tracker.Current(), _tracker.Deciding());
  if (_solveEntry) ButtonMark::SetUsable(_solveEntry, WinningLine() != nullptr);
}

std::string SOLWinnability::State() const { return PLAY::VerdictDotState(_indicator, _tracker); }

const std::vector<std::uint8_t>* SOLWinnability::WinningLine() const {
  // _Shown() is asked again because the hooks may call between two updates, when a replay or a win
  // may have begun since the last one. An empty line counts as none.
  if (!_watching || !_Shown()) return nullptr;
  const std::vector<std::uint8_t>* line = _tracker.CurrentLine();
  return line && !line->empty() ? line : nullptr;
}

bool SOLWinnability::OfferRewind() {
  if (!_watching || !_manager) return false;
  return PLAY::OfferRewindOn(engine(), _tracker, _manager->IsBoardLocked(), [this] { Rewind(); });
}

int SOLWinnability::Rewind() {
  if (!_manager) return 0;
  SOLGamePlayManager* manager = _manager;
  // The depth is passed as a function, so that it can be read afresh after an undo.
  return PLAY::RewindToPoint(_tracker, [manager] { return manager->GetCountStep(); }, [manager] { manager->Undo(); });
}

bool SOLWinnability::SolveFromHere() {
  const std::vector<std::uint8_t>* line = WinningLine();
  SOLAutoPlay* player = object().getComponent<SOLAutoPlay>();
  // Checked before the copy below, which dereferences the line.
  if (!line || !player) return false;
  const std::vector<std::uint8_t> copy = *line;  // the tracker is reset once the replay rules hide the dot
  return player->SolveFromHere(copy);
}

}  // namespace VOK::SOLITAIRE
