/*
 * Turns a winnability verdict into the tint of a scene object and, separately, into a word that
 * names what the object shows.
 */
#include "play/VerdictDot.h"

namespace VOK::PLAY {

void PaintVerdictDot(eng::SceneObject& dot, Winnable state, bool deciding) {
  eng::Color colour = state == Winnable::Yes    ? eng::Color{0.36f, 0.86f, 0.42f, 1.0f}
                      : state == Winnable::Lost ? eng::Color{0.93f, 0.30f, 0.28f, 1.0f}
                                                : eng::Color{0.96f, 0.76f, 0.26f, 1.0f};
  if (deciding) colour = {0.85f, 0.95f, 0.85f, 0.35f};
  if (!dot.activeSelf()) dot.setActive(true);
  dot.setTint(colour);
}

std::string VerdictDotState(const eng::SceneObject* dot, const WinnabilityTracker& tracker) {
  if (!dot || !dot->activeSelf()) return "hidden";
  // Tested before the verdict, because Current() gives Unknown while a question runs and the dot
  // would then be reported as "unknown".
  if (tracker.Deciding()) return "deciding";
  switch (tracker.Current()) {
    case Winnable::Yes: return "winnable";
    case Winnable::Lost: return "lost";
    default: return "unknown";
  }
}

}  // namespace VOK::PLAY
