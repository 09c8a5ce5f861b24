#include "solitaire_play/SOLWinnability.h"

#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/VerdictDot.h"
#include "solitaire_play/SOLBoardPosition.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace VOK::SOLITAIRE {

SOLWinnability::SOLWinnability(const nlohmann::json& params)
    : _indicatorPath(params.value("indicator", std::string("Header/Time/Verdict"))) {}

void SOLWinnability::awake() {
  _manager = object().getComponent<SOLGamePlayManager>();
  _indicator = object().find(_indicatorPath);
  if (!_manager || !_indicator) eng::log("SOLWinnability: missing the play controller or the indicator " + _indicatorPath);
  if (_indicator) _indicator->setActive(false);
}

bool SOLWinnability::_Shown() const {
  return _manager && _indicator && SOLDataManager::Instance().GetWinnability() && !_manager->IsAutoPlay() && !_manager->IsWin() &&
         _manager->GetDeckUIManager();
}

void SOLWinnability::update() {
  if (!_Shown()) {
    if (_watching) _tracker.Reset();
    _watching = false;
    if (_indicator && _indicator->activeSelf()) _indicator->setActive(false);
    return;
  }
  _watching = true;
  _Observe();
  _tracker.Poll();
  _Paint();
}

void SOLWinnability::_Observe() {
  const auto position =
      ReadBoardPosition(SOLDeckManager::Instance(), SOLDataManager::Instance(), _manager->GetDeckUIManager()->GetCardCount());
  if (!position) return;  // between two frames of a move (a card about to turn): asked once it settles
  const bool wasDeciding = _tracker.Deciding();
  _tracker.Observe(_manager->GetCountStep(), PositionFingerprint(*position),
                   [p = *position](const std::atomic<bool>& cancel) { return JudgePosition(p, cancel); });
  if (_tracker.Deciding() && !wasDeciding) _awaiting = startRoutine(_AwaitAnswer(this));
}

eng::Routine SOLWinnability::_AwaitAnswer(SOLWinnability* self) {
  co_await eng::waitUntil([self] { return !self->_tracker.Deciding(); });
}

void SOLWinnability::_Paint() {
  PLAY::PaintVerdictDot(*_indicator, _tracker.Current(), _tracker.Deciding());
}

}  // namespace VOK::SOLITAIRE
