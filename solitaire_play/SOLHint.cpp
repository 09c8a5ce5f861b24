/*
 * Finds one move to point out and lights it, on a button press or when the idle countdown runs
 * out. Hint(bool) tries a foundation move, then a column move, then the talon or stock. What it
 * finds passes through _Choose, which may swap it for the first move of a known winning line.
 * _PointAtDeck shows a result in the deck area, _Show any other. The search reads SOLDeckManager's
 * piles together with the play manager's object lists, so the two have to describe the same board.
 */
#include "solitaire_play/SOLHint.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "shell/ButtonMark.h"
#include "play/HintRule.h"
#include "solitaire/SOLUtils.h"
#include "solitaire_play/SOLBoardPosition.h"
#include "solitaire_play/SOLDataManager.h"
#include "solver/klondike/KlondikeDeckPosition.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLGameLogic.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLSound.h"
#include "solitaire_play/SOLStopRoutines.h"
#include "solitaire_play/SOLWinnability.h"

namespace VOK::SOLITAIRE {

SOLHint::SOLHint(const nlohmann::json& params)
    : _hintButtonPath(params.value("hintButton", std::string("PaneBot/Hint"))) {}

void SOLHint::awake() {
  _SOLGamePlayManager = object().getComponent<SOLGamePlayManager>();
  if (!_SOLGamePlayManager) {
    eng::log("SOLHint: no play controller on " + object().name());
    return;
  }
  // The play manager starts and stops the countdown through these hooks.
  _Manager().Hooks.RestartAutoHint = [this] { RestartAutoHint(); };
  _Manager().Hooks.StopAutoHint = [this] { StopAutoHint(); };
  _hintButton = object().find(_hintButtonPath);
  if (_hintButton && _hintButton->button()) _hintButton->button()->onClick.add([this] { Hint(); });
  else eng::log("SOLHint: no hint button at " + _hintButtonPath);
}

void SOLHint::onDisable() {
  StopOwnRoutines(*this);
  _countTimeToHint = {};
}

void SOLHint::SetButtonInteractable(bool value) {
  ButtonMark::SetUsable(_hintButton, value);
}

// ---- idle countdown

void SOLHint::RestartAutoHint() {
  // Stopping the old countdown first keeps at most one running; two would give hints at uneven
  // times.
  stopRoutine(_countTimeToHint);
  _countTimeToHint = startRoutine(_CountTimeToHint(this));
}

void SOLHint::StopAutoHint() {
  stopRoutine(_countTimeToHint);
  _countTimeToHint = {};
}

eng::Routine SOLHint::_CountTimeToHint(SOLHint* self) {
  // With kIdleSeconds at 30, t runs from 29 down to 0 and the loop leaves after the wait at 0,
  // which makes 30 waits of one second.
  for (int t = kIdleSeconds - 1;; --t) {
    co_await eng::waitSeconds(1.0);
    if (t <= 0) break;
  }
  // This copy is over: the restart below must not stop it while it runs.
  self->_countTimeToHint = {};
  SOLGamePlayManager& manager = self->_Manager();
  // After a win or during a replay the countdown ends without a hint and without starting itself
  // again.
  if (manager.IsWin() || manager.IsAutoPlay()) co_return;
  manager.ResetHint();
  self->Hint();
}

// ---- the search

void SOLHint::Hint() { Hint(true); }

// Returns the object lit, or null when the board is locked or won or nothing can be played. The
// argument is not read; it only tells this overload from the one without a result.
eng::SceneObject* SOLHint::Hint(bool) {
  if (!_SOLGamePlayManager) return nullptr;
  SOLGamePlayManager& manager = _Manager();
  manager.ResetHint();
  manager.ResetHinting();
  _lastFromLine = false;
  if (manager.Hooks.PaneBotRestart) manager.Hooks.PaneBotRestart();
  // The board plays by itself (dealing, replay, auto-complete): nothing to point out.
  if (manager.IsBoardLocked() || manager.IsWin()) return nullptr;
  eng::SceneObject* found = _FoundationMove();
  if (!found) found = _ColumnMove();
  if (!found) {
    SOLDeckUIManager* deckUI = manager.GetDeckUIManager();
    eng::SceneObject* deck = deckUI ? deckUI->GetObjectCanPlay() : nullptr;
    if (!deck) return _StockMove();
    found = _Choose(deck);
  } else {
    found = _Choose(found);
  }
  // Tested after _Choose, because the winning line may lead to the stock or talon even when the
  // search had found a column card.
  if (_InDeckArea(found)) {
    _PointAtDeck(found);
    return found;
  }
  PlayEffect(Sound::Hint);
  // _Show reads the hinted object back from the manager, so it has to be set before that call.
  manager.SetObjectHinting(found);
  _Show();
  return found;
}

// ---- the winning line

eng::SceneObject* SOLHint::_Choose(eng::SceneObject* heuristic) {
  const SOLWinnability* judge = object().getComponent<SOLWinnability>();
  const std::vector<std::uint8_t>* line = judge ? judge->WinningLine() : nullptr;
  // front() needs at least one move in the line; a null line leaves lead null.
  eng::SceneObject* lead = line ? _LeadOf(line->front()) : nullptr;
  // The loss check is handed over as a function because it may run the solver several times; the
  // rule can call it only when the answer matters.
  const bool takes = PLAY::HintTakesLine(lead != nullptr, lead == heuristic, [this, heuristic] {
    return _LosesEveryWay(heuristic) ? PLAY::Winnable::Lost : PLAY::Winnable::Unknown;
  });
  if (!takes) return heuristic;
  _lastFromLine = true;
  ++_lineHints;
  return lead;
}

// Every move the chosen card (or the stock press) allows leads to a position proven lost.
bool SOLHint::_LosesEveryWay(const eng::SceneObject* obj) const {
  const SOLGamePlayManager& manager = _Manager();
  SOLDeckUIManager* deckUI = manager.GetDeckUIManager();
  if (!deckUI) return false;
  const std::optional<SOLDeck> board = SOLDeckManager::Instance().BoardOnScreen(deckUI->GetCardCount());
  if (!board) return false;
  const std::optional<CORE::Card> card = manager.CardOf(obj);
  // Stock is what remains when the object is neither the talon's top card nor a card in a column.
  SOLPileName from = SOLPileName::Stock;
  if (obj == deckUI->GetCardEnable()) from = SOLPileName::Talon;
  else if (const auto column = manager.DictObjectInPlaying.find(obj); card && column != manager.DictObjectInPlaying.end())
    from = static_cast<SOLPileName>(column->second);
  int moves = 0;
  for (int a = 0; a < SOLUtils::kActionCount; ++a) {
    const auto [f, t] = SOLUtils::GetAction(a);
    if (f != from || !board->CanMoveAction(a)) continue;
    // A column can offer several runs; only moves led by the hinted card count. The card is known
    // to be set here, since a tableau pile is chosen above only when it is.
    if (IsTableau(from) && board->CanMove(f, t).front() != *card) continue;
    // Each trial works on a copy, so every move starts from the position on screen.
    SOLDeck after = *board;
    after.Move(f, t);
    const std::optional<dealgen::KlondikePosition> position = dealgen::readKlondikePosition(after);
    // One move that is not proven lost settles the answer. With three moves judged Lost, Unknown,
    // Lost, the loop stops at the second and returns false. The budget applies to each position
    // separately.
    if (!position || JudgeWithin(*position, kLineCheckBudget) != PLAY::Winnable::Lost) return false;
    ++moves;
  }
  // Without a single legal move nothing has been proven, so the answer is false then too.
  return moves > 0;
}

// The object a player would touch to make the move: the stock, the talon's top card, or the card
// that leads the cards moved.
eng::SceneObject* SOLHint::_LeadOf(std::uint8_t action) const {
  const SOLGamePlayManager& manager = _Manager();
  SOLDeckUIManager* deckUI = manager.GetDeckUIManager();
  if (!deckUI) return nullptr;
  const auto [from, to] = SOLUtils::GetAction(action);
  if (from == SOLPileName::Stock)
    return deckUI->GetDeckButton() && deckUI->GetDeckButton()->activeSelf() ? deckUI->GetDeckButton() : deckUI->GetBoardCardDeck();
  if (from == SOLPileName::Talon) return deckUI->GetCardEnable();
  if (IsFoundation(from)) return manager.GetLastObjectInComplete(SOLDeckManager::Instance().GetPileToComplete(from));
  const std::optional<SOLDeck> board = SOLDeckManager::Instance().BoardOnScreen(deckUI->GetCardCount());
  const std::vector<CORE::Card> carried = board ? board->CanMove(from, to) : std::vector<CORE::Card>{};
  // No readable board, or a move that is not legal on it, gives no lead.
  if (carried.empty()) return nullptr;
  const auto it = manager.DictCardToObject.find(carried.front().Index());
  return it == manager.DictCardToObject.end() ? nullptr : it->second;
}

bool SOLHint::_InDeckArea(const eng::SceneObject* obj) const {
  const SOLDeckUIManager* deckUI = _Manager().GetDeckUIManager();
  // The test of obj keeps a null object from matching a deck part that is null as well.
  return deckUI && obj && (obj == deckUI->GetCardEnable() || obj == deckUI->GetDeckButton() || obj == deckUI->GetBoardCardDeck());
}

void SOLHint::_PointAtDeck(eng::SceneObject* obj) {
  SOLGamePlayManager& manager = _Manager();
  PlayEffect(Sound::Hint);
  manager.ResetHinting();
  manager.SetObjectHinting(obj);
  // The deck UI is used unchecked: both callers get here only with an object found through it. The
  // board's deck card is lit but keeps its size.
  if (obj != manager.GetDeckUIManager()->GetBoardCardDeck()) _Enlarge(*obj);
  manager.ShowLight(obj, true);
}

// The last column in column order whose top card a foundation slot takes.
eng::SceneObject* SOLHint::_FoundationMove() const {
  const SOLGamePlayManager& manager = _Manager();
  const SOLDeckManager& deck = SOLDeckManager::Instance();
  eng::SceneObject* found = nullptr;
  for (const auto& column : manager.CardStay) {
    if (column.empty() || !manager.ObjectIsFlip(column.back())) continue;
    const CORE::Card card = *manager.CardOf(column.back());
    for (int p = 0; p < kCompleteCount; ++p) {
      const auto slot = static_cast<SOLCompletePosition>(p);
      // An empty slot takes only an Ace; a filled one takes the next card of its suit.
      const bool fits = deck.ColumnIsNull(slot) ? SOLGameLogic::IsAce(card)
                                                : manager.GetGameLogic().IsStrraightSameSuit(card, slot);
      if (fits) {
        found = column.back();
        // Leaves only the loop over the slots. The columns go on, so if columns 1 and 4 both have
        // a fitting card, the one in column 4 is returned.
        break;
      }
    }
  }
  return found;
}

// The first column whose whole face-up run another column takes; a King already at the bottom
// of its column stays where it is.
eng::SceneObject* SOLHint::_ColumnMove() const {
  const SOLGamePlayManager& manager = _Manager();
  const SOLDeckManager& deck = SOLDeckManager::Instance();
  for (int i = 0; i < kColumnCount; ++i) {
    const auto& column = manager.CardStay[static_cast<std::size_t>(i)];
    // Index of the first face-up card: with three cards face down and two face up it ends at 3,
    // and column[3] leads the run. It equals the size when the column is empty or has no face-up
    // card.
    std::size_t lowest = 0;
    while (lowest < column.size() && !manager.ObjectIsFlip(column[lowest])) ++lowest;
    if (lowest == column.size()) continue;
    const CORE::Card card = *manager.CardOf(column[lowest]);
    // Such a King has nothing beneath it to uncover, and moving it to another empty column would
    // gain nothing.
    if (lowest == 0 && SOLGameLogic::IsKing(card)) continue;
    for (int j = 0; j < kColumnCount; ++j) {
      const auto target = static_cast<SOLColumnStay>(j);
      if (j == i) continue;
      const bool fits = deck.ColumnIsNull(target) ? SOLGameLogic::IsKing(card)
                                                  : manager.GetGameLogic().IsStraight(card, target);
      if (fits) return column[lowest];
    }
  }
  return nullptr;
}

// The talon card that can be played, else the stock; "NO MORE MOVE" when no stock card could
// ever be played either.
eng::SceneObject* SOLHint::_StockMove() {
  SOLGamePlayManager& manager = _Manager();
  SOLDeckUIManager* deckUI = manager.GetDeckUIManager();
  eng::SceneObject* obj = deckUI ? deckUI->GetObjectCanPlay() : nullptr;
  if (obj) {
    _PointAtDeck(obj);
    return obj;
  }
  // The idle countdown can lead here as well, so the message is held back while another popup is
  // open.
  if (!SOLDataManager::Instance().HavePopupOpening) {
    PlayEffect(Sound::ButtonClick);
    if (manager.Hooks.ShowMessage) manager.Hooks.ShowMessage("NO MORE MOVE");
    else eng::log("SOLHint: no move is left and there is no dialog to say so");
  }
  return nullptr;
}

void SOLHint::_Enlarge(eng::SceneObject& obj) {
  const eng::Vec3 scale = SOLDataManager::Instance().GetScaleCardHinting();
  engine().tweens().scale(obj, {scale.x, scale.y}, kHintTime);
}

// A tableau card is lit with every card lying on it; anything else alone.
void SOLHint::_Show() {
  SOLGamePlayManager& manager = _Manager();
  eng::SceneObject* hinting = manager.GetObjectHinting();
  const auto column = manager.DictObjectInPlaying.find(hinting);
  if (manager.AreaOf(hinting) == SOLArea::Playing && column != manager.DictObjectInPlaying.end()) {
    // The run is looked up from the hinted card downwards, so cards above it in the column stay
    // unlit.
    for (eng::SceneObject* card : manager.GetRunFrom(hinting, column->second)) {
      manager.AddObjectHint(card);
      manager.ShowLight(card, true);
      _Enlarge(*card);
    }
  } else {
    manager.ShowLight(hinting, true);
  }
  _Enlarge(*hinting);
}

}  // namespace VOK::SOLITAIRE
