/*
 * Decides whether the Spider position on the screen can still be won and shows the answer as a
 * dot. While the dot may be shown, update reads the board when its counters have changed, hands
 * the position to the tracker with its undo depth and fingerprint, collects finished answers and
 * paints the dot. The hooks set in awake let the play controller use the same verdict for hints
 * and for solving from here. They all go through Winning, which gives nothing while the dot is
 * hidden.
 */
#include "spider_play/SPIWinnability.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/HintRule.h"
#include "play/RewindOffer.h"
#include "play/VerdictDot.h"
#include "shell/ButtonMark.h"
#include "solver/spider/SpiderDeckPosition.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPIBoardPosition.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

SPIWinnability::SPIWinnability(const nlohmann::json& params)
    : _indicatorPath(params.value("indicator", std::string("Header/Time/Verdict"))),
      _tapPath(params.value("tap", std::string("Header/Time/Verdict/Tap"))),
      _solveEntryPath(params.value("solveEntry", std::string("SideMenu/SolveHere"))) {}

void SPIWinnability::awake() {
  _ui = object().getComponent<SPIGamePlayManagerUI>();
  _indicator = object().find(_indicatorPath);
  _solveEntry = object().find(_solveEntryPath);
  // Without either one _Shown stays false, so update does nothing but hide. The hooks below are
  // still set when only the indicator is missing.
  if (!_ui || !_indicator) eng::log("SPIWinnability: missing the play controller or the indicator " + _indicatorPath);
  if (_indicator) _indicator->setActive(false);
  if (eng::SceneObject* tap = object().find(_tapPath); tap && tap->button()) tap->button()->onClick.add([this] { OfferRewind(); });
  if (!_ui) return;
  _ui->Hooks.CanSolveFromHere = [this] { return Winning() != nullptr; };
  _ui->Hooks.SolveFromHere = [this] { SolveFromHere(); };
  _ui->Hooks.HintFromLine = [this](int column) { return HintFromLine(column); };
}

void SPIWinnability::onEnable() {
  // Read afresh on each enable, because a change of the option made while this component was
  // unsubscribed did not reach it.
  _enabled = PlayerOptions::Get(PlayerOption::SpiWinnability);
  PlayerOptions::Changed().subscribe(this, &SPIWinnability::_OnOptionChanged);
}

void SPIWinnability::onDisable() { PlayerOptions::Changed().unsubscribe(this, &SPIWinnability::_OnOptionChanged); }

bool SPIWinnability::_Shown() const {
  return _ui && _indicator && _enabled && !_ui->IsAutoPlay() && !_ui->HadWon() && !SPIDataManager::Instance().GetAutoPlay();
}

void SPIWinnability::update() {
  if (!_Shown()) {
    _Hide();
    return;
  }
  // Set before Winning is asked below, since Winning answers null without it. Observing before
  // polling and painting lets the dot speak of the board as it is in this frame.
  _watching = true;
  _Observe();
  _tracker.Poll();
  PLAY::PaintVerdictDot(*_indicator, _tracker.Current(), _tracker.Deciding());
  if (_solveEntry) ButtonMark::SetUsable(_solveEntry, Winning() != nullptr);
}

// Runs on every hidden frame, so the tracker is reset just on the first of them, while _watching
// is still set. Clearing _settled makes the next shown frame read the board even if the four
// counters have not moved.
void SPIWinnability::_Hide() {
  if (_watching) _tracker.Reset();
  _lastLine = {};
  _watching = false;
  _settled = false;
  if (_indicator && _indicator->activeSelf()) _indicator->setActive(false);
  if (_solveEntry) ButtonMark::SetUsable(_solveEntry, false);
}

// The board is read again only when a move, undo, row dealt or run gone home may have changed it,
// so an idle frame costs the game thread nothing but this comparison.
void SPIWinnability::_Observe() {
  const SPIDeckManager& deck = SPIDeckManager::Instance();
  SPIDataManager& data = SPIDataManager::Instance();
  const std::array<std::int64_t, 4> seen{data.GetStepCount(), _ui->Model().GetSizeUndo(), deck.GetSizeDeck(),
                                         static_cast<std::int64_t>(deck.GetCardComplete().size())};
  // Equal counters skip the read only after a settled one. A read that falls in the middle of a
  // move leaves _settled false, so the next frame reads again although _seen already holds the
  // same four numbers.
  if (_settled && seen == _seen) return;
  _seen = seen;
  const auto position = ReadBoardPosition(deck, data);
  _settled = position.has_value();
  if (!position) return;  // between two frames of a move (a row being dealt, a card about to turn)
  const bool wasDeciding = _tracker.Deciding();
  const int depth = _ui->Model().GetSizeUndo();
  // Must come before Observe, while the tracker still speaks of the previous position. If that one
  // has no winning line, the older _lastLine is kept.
  if (const PLAY::Verdict* winning = _tracker.CurrentWinning())
    _lastLine = {winning->line, {winning->oneCardSteps.begin(), winning->oneCardSteps.end()}};
  if (depth == 0 || _lastLine.actions.empty()) _lastLine = dealgen::storedSolutionFrom(deck.Board(), 0);
  // Position and line are captured by value, because the job runs on a worker thread while
  // _lastLine goes on changing here.
  _tracker.Observe(depth, PositionFingerprint(*position), [p = *position, earlier = _lastLine](const std::atomic<bool>& cancel) {
    return JudgePosition(p, cancel, &earlier);
  });
  // One waiting routine serves a whole stretch of deciding: a question asked while an older one is
  // still open is covered by the routine already running.
  if (_tracker.Deciding() && !wasDeciding) _awaiting = startRoutine(_AwaitAnswer(this));
}

eng::Routine SPIWinnability::_AwaitAnswer(SPIWinnability* self) {
  co_await eng::waitUntil([self] { return !self->_tracker.Deciding(); });
}

std::string SPIWinnability::State() const { return PLAY::VerdictDotState(_indicator, _tracker); }

// The pointer leads into the tracker, so it must not be kept across a change or reset of the
// tracker. A verdict with an empty line counts as none, so a caller gets at least one action.
const PLAY::Verdict* SPIWinnability::Winning() const {
  if (!_watching || !_Shown()) return nullptr;
  const PLAY::Verdict* verdict = _tracker.CurrentWinning();
  return verdict && !verdict->line.empty() ? verdict : nullptr;
}

bool SPIWinnability::OfferRewind() {
  if (!_watching || !_ui) return false;
  const bool busy = _ui->IsStarting() || (_ui->GetLockScreen() && _ui->GetLockScreen()->activeSelf());
  return PLAY::OfferRewindOn(engine(), _tracker, busy, [this] { Rewind(); });
}

int SPIWinnability::Rewind() {
  if (!_ui) return 0;
  SPIGamePlayManagerUI* ui = _ui;
  // The first callback reports the current undo depth and the second takes one step back, so the
  // rewind is made of the controller's ordinary undos.
  return PLAY::RewindToPoint(_tracker, [ui] { return ui->Model().GetSizeUndo(); }, [ui] { ui->Undo(); });
}

bool SPIWinnability::SolveFromHere() {
  const PLAY::Verdict* winning = Winning();
  SPIAutoPlay* player = object().getComponent<SPIAutoPlay>();
  if (!winning || !player) return false;
  const PLAY::Verdict copy = *winning;  // the tracker is reset once the replay rules hide the dot
  return player->SolveFromHere(copy.line, copy.oneCardSteps);
}

std::optional<SPILineMove> SPIWinnability::HintFromLine(int column) const {
  const PLAY::Verdict* winning = Winning();
  std::optional<SPILineMove> first = winning ? FirstShownMove(*winning) : std::nullopt;
  if (!first) return std::nullopt;
  SPIDataManager& data = SPIDataManager::Instance();
  const auto faceUp = [&data](SPICard card) { return data.GetFlipGameSave(card); };
  const std::optional<SPIDeck> board = SPIDeckManager::Instance().BoardOnScreen(faceUp, {}, {});
  // A line read before the board last changed (a card still turning) may not fit it: not shown.
  if (!board || board->CanMove(first->from, first->to).empty()) return std::nullopt;
  // Whether the heuristic already chose the line's own source: column 3 matches a first move from
  // pile 3, and column -1 matches a deal from the stock.
  const bool same = column < 0 ? first->Deal() : first->from == static_cast<SPIPileName>(column);
  // The judgement is passed as a callable because it searches on the game thread; it costs nothing
  // unless HintTakesLine calls it.
  const bool takes = PLAY::HintTakesLine(true, same, [&board, column] {
    return JudgeHintChoice(*board, column, kLineCheckPositions);
  });
  return takes ? first : std::nullopt;
}

}  // namespace VOK::SPIDER
