#include "spider_play/SPIWinnability.h"

#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/VerdictDot.h"
#include "solver/spider/SpiderDeckPosition.h"
#include "spider_play/SPIBoardPosition.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

SPIWinnability::SPIWinnability(const nlohmann::json& params)
    : _indicatorPath(params.value("indicator", std::string("Header/Time/Verdict"))) {}

void SPIWinnability::awake() {
  _ui = object().getComponent<SPIGamePlayManagerUI>();
  _indicator = object().find(_indicatorPath);
  if (!_ui || !_indicator) eng::log("SPIWinnability: missing the play controller or the indicator " + _indicatorPath);
  if (_indicator) _indicator->setActive(false);
}

void SPIWinnability::onEnable() {
  _enabled = PlayerOptions::Get(PlayerOption::SpiWinnability);
  PlayerOptions::Changed().subscribe(this, &SPIWinnability::_OnOptionChanged);
}

void SPIWinnability::onDisable() { PlayerOptions::Changed().unsubscribe(this, &SPIWinnability::_OnOptionChanged); }

bool SPIWinnability::_Shown() const {
  return _ui && _indicator && _enabled && !_ui->IsAutoPlay() && !_ui->HadWon() && !SPIDataManager::Instance().GetAutoPlay();
}

void SPIWinnability::update() {
  if (!_Shown()) {
    if (_watching) _tracker.Reset();
    _lastLine = {};
    _watching = false;
    _settled = false;
    if (_indicator && _indicator->activeSelf()) _indicator->setActive(false);
    return;
  }
  _watching = true;
  _Observe();
  _tracker.Poll();
  PLAY::PaintVerdictDot(*_indicator, _tracker.Current(), _tracker.Deciding());
}

// The board is read again only when a move, undo, row dealt or run gone home may have changed it,
// so an idle frame costs the game thread nothing but this comparison.
void SPIWinnability::_Observe() {
  const SPIDeckManager& deck = SPIDeckManager::Instance();
  SPIDataManager& data = SPIDataManager::Instance();
  const std::array<std::int64_t, 4> seen{data.GetStepCount(), _ui->Model().GetSizeUndo(), deck.GetSizeDeck(),
                                         static_cast<std::int64_t>(deck.GetCardComplete().size())};
  if (_settled && seen == _seen) return;
  _seen = seen;
  const auto position = ReadBoardPosition(deck, data);
  _settled = position.has_value();
  if (!position) return;  // between two frames of a move (a row being dealt, a card about to turn)
  const bool wasDeciding = _tracker.Deciding();
  const int depth = _ui->Model().GetSizeUndo();
  if (const std::vector<std::uint8_t>* line = _tracker.CurrentLine()) _lastLine = {*line, {}};
  if (depth == 0 || _lastLine.actions.empty()) _lastLine = dealgen::storedSolutionFrom(deck.Board(), 0);
  _tracker.Observe(depth, PositionFingerprint(*position), [p = *position, earlier = _lastLine](const std::atomic<bool>& cancel) {
    return JudgePosition(p, cancel, &earlier);
  });
  if (_tracker.Deciding() && !wasDeciding) _awaiting = startRoutine(_AwaitAnswer(this));
}

eng::Routine SPIWinnability::_AwaitAnswer(SPIWinnability* self) {
  co_await eng::waitUntil([self] { return !self->_tracker.Deciding(); });
}

}  // namespace VOK::SPIDER
