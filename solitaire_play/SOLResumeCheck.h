#pragma once
#include <string>
#include <vector>

#include "play/ResumeVerdict.h"
#include "solitaire_play/GameSave.h"

namespace VOK::SOLITAIRE {

// Whether a stored Klondike game (holding the 52 cards once each) is a position play can reach:
// every column is face-down cards under one face-up run that alternates colours and falls by one
// rank; every foundation runs from its Ace up in one suit; the draw rule is one of the two and
// the moves and passes are not negative. A column whose top card is face down is what a game stopped just
// before turning it leaves: that card is named to be turned, as play would have turned it.
class SOLResumeCheck {
 public:
  using Verdict = PLAY::ResumeVerdict;
  static Verdict Check(const GameSave& save);
};

}  // namespace VOK::SOLITAIRE
