#pragma once
#include <string>

#include "play/RewindOffer.h"
#include "shell/PlayerOptions.h"
#include "spider_play/SPIWinnability.h"
#include "tests/play/AwaitVerdict.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {

// The Spider screen with its winnability dot on: frames run until the worker has answered.
class SPIVerdictTest : public SPIScreenTest {
 public:
  // One suit, four runs home, no stock. Winnable: the five and four on the last column go onto
  // the six of the ninth. Moving the five-to-ace run of the first column onto that six instead
  // loses the game (proven by the exhaustive search), and so does it after the ace of the seventh
  // column has gone onto the two of the fifth, which keeps the game winnable.
  static Layout TrapLayout() {
    Layout layout;
    layout.stockRows = 0;
    layout.completeRuns = 4;
    layout.columns = {
        {"KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "JS", "10S", "9S", "2S", "5S", "4S", "3S", "2S", "AS"},
        {"~AS", "~7S", "~JS", "8S"},
        {"~3S", "~4S", "~3S", "KS", "QS", "6S", "5S", "10S", "8S", "4S"},
        {"9S", "8S"},
        {"KS", "2S"},
        {"KS", "QS"},
        {"~JS", "~3S", "2S", "AS"},
        {"~9S", "~7S", "~10S", "AS", "QS"},
        {"6S", "6S"},
        {"7S", "5S", "4S"},
    };
    return layout;
  }

 protected:
  SPIVerdictTest() { PlayerOptions::Set(PlayerOption::SpiWinnability, true); }
  ~SPIVerdictTest() override { PlayerOptions::Set(PlayerOption::SpiWinnability, true); }
  SPIWinnability& Judge() const { return *Engine().findComponent<SPIWinnability>(); }
  PLAY::RewindOffer& Rewind() const { return *Engine().findComponent<PLAY::RewindOffer>(); }
  eng::SceneObject& DotButton() const { return *UI().object().find("Header/Time/Verdict/Tap"); }
  // The card `fromTop` places below the top of the column (0: the top card).
  eng::SceneObject* Card(int column, int fromTop) const {
    const auto& cards = Model().Column(ColumnAt(column));
    return fromTop < static_cast<int>(cards.size()) ? cards[cards.size() - 1 - static_cast<std::size_t>(fromTop)] : nullptr;
  }
  std::string AwaitVerdict(float frame = 1.0f / 60.0f) {
    return PLAY::test::AwaitVerdict(*driver, [this] { return Judge().State(); }, frame);
  }
  // Every column's card indices, bottom first.
  std::vector<std::vector<int>> Columns() const {
    std::vector<std::vector<int>> columns;
    for (int c = 0; c < kSPIColumnCount; ++c) columns.push_back(ColumnIndices(ColumnAt(c)));
    return columns;
  }
};

}  // namespace VOK::SPIDER::test
