#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "play/WinnabilityTracker.h"
#include "shell/ExitPopupBase.h"

namespace VOK::PLAY {

// Where a lost game can be taken back to: the move after which its position was last known
// winnable (the depth on the undo list) and the move that lost it. Nothing while the position
// is not proven lost or no earlier position is known winnable.
struct RewindPoint {
  int move = 0;    // "Rewind to move N": the undo list is cut back to this depth
  int lostAt = 0;  // the move that stopped the game being winnable
};
std::optional<RewindPoint> RewindPointOf(const WinnabilityTracker& tracker);

// Undoes the game back to depth `move` through the screen's ordinary undo, which keeps its
// score rules and saved-game writes; depth() reads the undo list. Stops early when an undo
// changes nothing (a locked board). Returns the depth reached.
int RewindTo(int move, const std::function<int()>& depth, const std::function<void()>& undo);

class RewindOffer;

// The tap on a screen's lost dot: opens the scene's rewind popup on the tracker's rewind point,
// its yes running rewind. False (nothing opens) when no point is known, the scene has no popup
// or the board is busy.
bool OfferRewindOn(eng::Engine& engine, const WinnabilityTracker& tracker, bool boardBusy, std::function<void()> rewind);

// Undoes back to the tracker's rewind point in one commit (every move taken back, with its points,
// is written at once); returns the depth reached, depth() when there is no point.
int RewindToPoint(const WinnabilityTracker& tracker, const std::function<int()>& depth, const std::function<void()>& undo);

// The confirmation popup of a rewind, on the shared two-button popup (the exit popup's look):
// its message reads "Rewind to move N" and its detail names the move that lost the game; "yes"
// (param "yes", default "Window/Panel/Yes") runs the rewind the screen gave, "no" closes it.
// Params besides ExitPopupBase's: "message" ("Window/Panel/Message"), "detail" ("Window/Panel/Detail").
// How a screen uses it: when its winnability dot is tapped while lost, it calls
// Offer(*RewindPointOf(tracker), [..] { RewindTo(point.move, depth, undo) inside one SaveScope; }).
class RewindOffer : public ExitPopupBase {
 public:
  RewindOffer() : RewindOffer(nlohmann::json::object()) {}
  explicit RewindOffer(const nlohmann::json& params);

  static std::string MessageOf(const RewindPoint& point);
  static std::string DetailOf(const RewindPoint& point);

  void Offer(const RewindPoint& point, std::function<void()> rewind);
  // Runs the offered rewind and closes the popup (the yes button).
  void Accept();
  bool IsOpen() const { return _open; }
  std::string Message() const;

  using ExitPopupBase::Show;
  void Show(bool value) override;

 protected:
  void awake() override;

 private:
  std::string _yesPath, _messagePath, _detailPath;
  eng::SceneObject* _message = nullptr;
  eng::SceneObject* _detail = nullptr;
  std::function<void()> _rewind;
  bool _open = false;
};

}  // namespace VOK::PLAY
