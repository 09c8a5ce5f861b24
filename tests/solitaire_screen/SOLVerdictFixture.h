#pragma once
#include <string>

#include "play/RewindOffer.h"
#include "shell/PlayerOptions.h"
#include "solitaire_play/SOLWinnability.h"
#include "tests/play/AwaitVerdict.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {

// The Klondike screen with its winnability dot: frames run until the worker has answered.
class SOLVerdictTest : public SOLFeatureTest {
 public:
  // Draw three, nine cards left in the stock: with the queen of spades on the king of hearts no
  // line exists any more (the clubs' turn order needs a free column), while before it one does.
  static Layout NearlyLostLayout(bool queenOnKing = false) {
    Layout layout;
    layout.rules = SOLRules::ThreeCard;
    layout.columns[0] = {"QS"};
    layout.columns[1] = {"KH"};
    if (queenOnKing) layout.columns[0].clear(), layout.columns[1].push_back("QS");
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
    const int heights[] = {10, 7, 12, 12};  // spades, clubs, diamonds, hearts
    for (std::size_t p = 0; p < 4; ++p)
      for (int r = 0; r < heights[p]; ++r) layout.foundations[p].push_back(std::string(ranks[r]) + "SCDH"[p]);
    layout.deck = {"KC", "KD", "10C", "JS", "8C", "JC", "9C", "KS", "QC"};
    layout.score = 100;
    return layout;
  }

 protected:
  SOLVerdictTest() { PlayerOptions::Set(PlayerOption::SolWinnability, true); }
  SOLWinnability& Judge() const { return *Engine().findComponent<SOLWinnability>(); }
  PLAY::RewindOffer& Rewind() const { return *Engine().findComponent<PLAY::RewindOffer>(); }
  eng::SceneObject& DotButton() const { return *Manager().object().find("Header/Time/Verdict/Tap"); }
  // The worker runs in real time: frames with the clock held until it has answered.
  std::string AwaitVerdict() {
    std::string state;
    const bool answered = driver->holdUntil([&] {
      state = Judge().State();
      return state != "deciding" && state != "hidden";
    });
    if (!answered) ADD_FAILURE() << "no verdict arrived";
    return answered ? state : "";
  }
};

}  // namespace VOK::SOLITAIRE::test
