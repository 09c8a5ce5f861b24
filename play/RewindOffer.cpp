/*
 * Works out where a lost game can go back to, offers that in a popup and undoes the moves. A
 * screen calls OfferRewindOn with a callback; the popup keeps it until the yes button runs it or
 * closing drops it. RewindToPoint does the undoing, taking its target from the tracker before the
 * first undo, so the target holds even if the undos change the tracker.
 */
#include "play/RewindOffer.h"

#include "engine/platform/Log.h"
#include "engine/platform/SaveScope.h"
#include "engine/scene/SceneObject.h"

namespace VOK::PLAY {

std::optional<RewindPoint> RewindPointOf(const WinnabilityTracker& tracker) {
  const std::optional<int> last = tracker.LastWinnableDepth();
  const std::optional<int> lost = tracker.LostAtDepth();
  if (!last || !lost) return std::nullopt;
  return RewindPoint{*last, *lost};
}

int RewindTo(int move, const std::function<int()>& depth, const std::function<void()>& undo) {
  int now = depth();
  // Each undo must lower the depth, or the loop would never end on a board that refuses it. One
  // undo may take back several moves, so the result can lie below the target: for move 5, going
  // from 6 to 4 returns 4.
  while (now > move) {
    undo();
    const int after = depth();
    if (after >= now) {
      eng::log("RewindTo: an undo took nothing back at move " + std::to_string(now) + "; the rewind stops there");
      break;
    }
    now = after;
  }
  return now;
}

bool OfferRewindOn(eng::Engine& engine, const WinnabilityTracker& tracker, bool boardBusy, std::function<void()> rewind) {
  const std::optional<RewindPoint> point = RewindPointOf(tracker);
  RewindOffer* offer = engine.findComponent<RewindOffer>();
  if (!point || !offer || boardBusy) return false;
  offer->Offer(*point, std::move(rewind));
  return true;
}

int RewindToPoint(const WinnabilityTracker& tracker, const std::function<int()>& depth, const std::function<void()>& undo) {
  const std::optional<RewindPoint> point = RewindPointOf(tracker);
  if (!point) return depth();
  // Lives until the return, so the writes of all the undos fall inside the one scope.
  const eng::SaveScope save;
  return RewindTo(point->move, depth, undo);
}

RewindOffer::RewindOffer(const nlohmann::json& params)
    : ExitPopupBase(params),
      _yesPath(params.value("yes", std::string("Window/Panel/Yes"))),
      _messagePath(params.value("message", std::string("Window/Panel/Message"))),
      _detailPath(params.value("detail", std::string("Window/Panel/Detail"))) {}

void RewindOffer::awake() {
  ExitPopupBase::awake();
  _message = Part(_messagePath);
  _detail = Part(_detailPath);
  Bind(_yesPath, [this] { Accept(); });
}

std::string RewindOffer::MessageOf(const RewindPoint& point) { return "Rewind to move " + std::to_string(point.move); }

std::string RewindOffer::DetailOf(const RewindPoint& point) {
  return "Move " + std::to_string(point.lostAt) + " lost the game.";
}

std::string RewindOffer::Message() const {
  return _message && _message->text() ? _message->text()->value() : std::string();
}

void RewindOffer::Offer(const RewindPoint& point, std::function<void()> rewind) {
  if (_message && _message->text()) _message->text()->setValue(MessageOf(point));
  if (_detail && _detail->text()) _detail->text()->setValue(DetailOf(point));
  // Stored even when the popup is already open: Show(true) then returns at once, and the new text
  // and callback replace the old ones.
  _rewind = std::move(rewind);
  Show(true);
}

void RewindOffer::Accept() {
  // Taken out before closing, because Show(false) clears _rewind. The popup is thus closed by the
  // time the rewind runs, and a second Accept finds nothing to run.
  std::function<void()> rewind = std::move(_rewind);
  _rewind = nullptr;
  Show(false);
  if (rewind) rewind();
}

// Closing through here drops the callback along with whatever it captured, so a declined rewind
// cannot run later.
void RewindOffer::Show(bool value) {
  if (value == _open) return;
  _open = value;
  if (!value) _rewind = nullptr;
  ExitPopupBase::Show(value);
}

}  // namespace VOK::PLAY
