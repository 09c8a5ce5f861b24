#pragma once
#include <string>
#include <vector>

#include "solitaire_play/SOLAutoPlay.h"
#include "solitaire_play/SOLHint.h"
#include "solitaire_play/SOLOutOfMove.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {

// The Klondike screen with its undo, hint, auto-complete and message dialog at hand.
class SOLFeatureTest : public SOLScreenTest {
 public:
  using SOLScreenTest::Layout;
  // Ace to `top` of every suit on the foundations, one suit per slot.
  static void FillFoundations(Layout& layout, const std::string& top) {
    static const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int p = 0; p < 4; ++p)
      for (int r = 0; r < 13; ++r) {
        layout.foundations[static_cast<std::size_t>(p)].push_back(std::string(kRanks[r]) + "SCDH"[p]);
        if (kRanks[r] == top) break;
      }
  }

 protected:
  // Resumes the layout with the clock stopped, so that scores move with the moves only.
  void Open(const Layout& layout) {
    MakeSaved(layout);
    Launch(layout.rules);
    Settle();
    Manager().StopTimeCount();
  }
  eng::SceneObject* Card(const std::string& name) const { return ObjectOf(CardIndex(name)); }
  SOLOutOfMove& OutOfMove() const { return *Engine().findComponent<SOLOutOfMove>(); }
  SOLHint& HintOf() const { return *Manager().object().getComponent<SOLHint>(); }
  SOLAutoPlay& AutoPlay() const { return *Manager().object().getComponent<SOLAutoPlay>(); }
  void PressUndo() {
    driver->tap(*Manager().GetUndoButton());
    Settle(0.5);
  }
  void PressHint() { driver->tap(*HintOf().GetHintButton()); }
  // Where every card lies (board lists), which are face up (saved game), and the score.
  struct Board {
    std::vector<std::vector<int>> columns, foundations;
    std::vector<int> deck;
    std::vector<bool> flips;
    int score;
    bool operator==(const Board&) const = default;
  };
  Board Snapshot() const {
    Board board;
    for (int c = 0; c < kColumnCount; ++c) board.columns.push_back(Indices(Deck().GetListCardPlaying(static_cast<SOLColumnStay>(c))));
    for (int p = 0; p < kCompleteCount; ++p)
      board.foundations.push_back(Indices(Deck().GetListCardComplete(static_cast<SOLCompletePosition>(p))));
    board.deck = Indices(Deck().GetListCardInDeck());
    for (int c = 0; c < kColumnCount; ++c)
      for (int index : board.columns[static_cast<std::size_t>(c)]) board.flips.push_back(Data().GetCardFlip(index));
    board.score = Data().GetScore();
    return board;
  }
  static std::vector<int> Indices(const std::vector<CORE::Card>& cards) {
    std::vector<int> indices;
    for (const CORE::Card& card : cards) indices.push_back(card.Index());
    return indices;
  }
};

}  // namespace VOK::SOLITAIRE::test
