#pragma once
#include <string>
#include <vector>

#include "play/ResumeVerdict.h"
#include "spider_play/SPIGameSave.h"

namespace VOK::SPIDER {

// Whether a stored Spider game (holding its 104 cards once each) is a position play can reach:
// the stock holds whole rows, at most five; the completed cards are whole runs, each one suit
// from the King down to the Ace; every column is face-down cards under face-up cards that fall
// by one rank at a time (any suits), broken at most once for each row dealt so far (a dealt card
// lands on any card) and for each pair the deal laid there that may lie face up now (the deal's
// pairs above the column's face-down cards); the move count is not negative. A column whose top card is face down is
// what a game stopped just before turning it leaves: that card is named to be turned.
class SPIResumeCheck {
 public:
  using Verdict = PLAY::ResumeVerdict;
  static Verdict Check(const SPIGameSave& save);
  // "10H", "AS": rank and suit of a card index, for log lines.
  static std::string Name(int index);
};

}  // namespace VOK::SPIDER
