#include <algorithm>
#include <cmath>
#include <ostream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLMenu.h"
#include "solitaire_play/SOLOutOfMove.h"
#include "solitaire_play/SOLSetting.h"
#include "solitaire_play/SOLTheme.h"
#include "solitaire_play/SOLWinEffect.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

constexpr float kFrame = 0.05f;

// Every shown object's screen rectangle, by path (clones share a path, so a path keeps a list).
using Picture = std::map<std::string, std::vector<std::string>>;

std::string PathOf(const eng::SceneObject& object) {
  std::string path = object.name();
  for (const eng::SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// A board in mid-game: face-down cards under each column, cards on two foundations, a full stock.
SOLFeatureTest::Layout MidGame() {
  SOLFeatureTest::Layout layout;
  layout.foundations[0] = {"AS", "2S"};
  layout.foundations[1] = {"AC"};
  layout.columns[0] = {"KH"};
  layout.columns[1] = {"~3S", "9C"};
  layout.columns[2] = {"~4S", "~5S", "QD"};
  layout.columns[3] = {"~6S", "~7S", "~8S", "JC", "10H"};
  layout.columns[4] = {"~9S", "5D"};
  layout.columns[5] = {"~10S", "~JS", "7H"};
  layout.columns[6] = {"~QS", "~KS", "~2C", "4H"};
  return layout;
}

class SOLTurnTest;

// One way of being busy when the screen turns: how to get there and how to let it end.
struct TurnCase {
  const char* name;
  bool nearWin;  // a board one tap from the win instead of the mid-game board
  std::function<void(SOLTurnTest&)> enter;
  std::function<void(SOLTurnTest&)> finish;
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class SOLTurnTest : public SOLFeatureTest, public ::testing::WithParamInterface<TurnCase> {
 public:
  using SOLFeatureTest::Data;
  using SOLFeatureTest::Deck;
  using SOLFeatureTest::driver;
  using SOLFeatureTest::Engine;
  using SOLFeatureTest::Manager;
  using SOLFeatureTest::OutOfMove;
  using SOLFeatureTest::Tap;
  using SOLFeatureTest::Top;
  eng::SceneObject* Find(const std::string& name) const { return Card(name); }
  eng::Vec2 ScreenOf(const eng::SceneObject& obj) const { return Engine().view().worldToScreen(PressPoint(obj)); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) driver->step(kFrame);
  }
  void OpenBoard(const TurnCase& c, int width, int height) {
    if (c.nearWin) {
      Layout layout;
      FillFoundations(layout, "Q");
      for (std::size_t p = 0; p < 4; ++p) layout.columns[p].push_back(std::string("K") + "SCDH"[p]);
      MakeSaved(layout);
    } else {
      MakeSaved(MidGame());
    }
    OpenScreen(width, height);
    Manager().StopTimeCount();
  }

 protected:
  Picture Take() const {
    Picture picture;
    const eng::View& view = Engine().view();
    Engine().forEachObject([&](eng::SceneObject& o) {
      if (!o.activeInHierarchy() || (o.size().x == 0 && o.size().y == 0)) return true;
      // A card on its way has not landed yet (the replay moves one every step).
      if (Engine().tweens().isTweening(o, eng::TweenProperty::Position) || Engine().tweens().isTweening(o, eng::TweenProperty::Scale)) {
        picture[PathOf(o)].push_back("moving");
        return true;
      }
      const eng::Rect world = o.worldRect();
      const eng::Vec2 a = view.worldToScreen({world.x, world.y + world.height});
      const eng::Vec2 b = view.worldToScreen({world.x + world.width, world.y});
      std::ostringstream rect;
      rect << std::lround(a.x) << "," << std::lround(a.y) << " " << std::lround(b.x - a.x) << "x" << std::lround(b.y - a.y);
      picture[PathOf(o)].push_back(rect.str());
      return true;
    });
    for (auto& [path, rects] : picture) std::sort(rects.begin(), rects.end());
    return picture;
  }

  // The objects placed differently, at most a few of them.
  static std::string Differences(const Picture& got, const Picture& fresh) {
    std::ostringstream out;
    int shown = 0;
    auto note = [&](const std::string& path, const std::string& a, const std::string& b) {
      if (++shown <= 8) out << "\n  " << path << ": turned " << a << ", fresh " << b;
    };
    auto moving = [](const std::vector<std::string>& rects) {
      return std::find(rects.begin(), rects.end(), "moving") != rects.end();
    };
    for (const auto& [path, rects] : fresh) {
      const auto it = got.find(path);
      if (moving(rects) || (it != got.end() && moving(it->second))) continue;
      if (it == got.end()) note(path, "hidden", rects.front());
      else if (it->second != rects) note(path, it->second.front(), rects.front());
    }
    for (const auto& [path, rects] : got)
      if (!fresh.count(path) && !moving(rects)) note(path, rects.front(), "hidden");
    if (shown > 8) out << "\n  ... " << shown - 8 << " more";
    return out.str();
  }

  // Runs the case in a screen turned `turns` times from the other orientation, then in a screen
  // started in the final one, with the same frames in between, and compares what is shown.
  void Compare(const TurnCase& c, int turns) {
    const bool endLandscape = turns % 2 == 1;
    const int w = endLandscape ? 1280 : 720;
    const int h = endLandscape ? 720 : 1280;
    OpenBoard(c, 720, 1280);
    c.enter(*this);
    for (int t = 1; t <= turns; ++t) {
      if (t % 2 == 1) driver->resize(1280, 720);
      else driver->resize(720, 1280);
    }
    c.finish(*this);
    const Picture turned = Take();
    const std::string turnedRecords = Records();
    const int turnedSteps = Manager().GetCountStep();
    OpenBoard(c, w, h);
    c.enter(*this);
    Step(turns);
    c.finish(*this);
    const Picture fresh = Take();
    EXPECT_EQ(turnedSteps, Manager().GetCountStep()) << c.name << " after " << turns << " turns";
    if (!c.nearWin) EXPECT_EQ(turnedRecords, "") << c.name << " after " << turns << " turns";
    EXPECT_EQ(Differences(turned, fresh), "") << c.name << " after " << turns << " turns";
  }
};

TEST_P(SOLTurnTest, EveryObjectLandsWhereAFreshStartInThatOrientationPutsIt) {
  for (int turns : {1, 2, 3}) {
    Compare(GetParam(), turns);
    if (HasFailure()) return;
  }
}

void Nothing(SOLFeatureTest&) {}
void Rest(SOLTurnTest& test) { test.Step(40); }

template <class Popup>
void OpenPopup(SOLTurnTest& test) {
  test.Engine().findComponent<Popup>()->Show(true);
  test.Step(20);
}

// Holds the 9 of clubs half way to nowhere; the release lets it fall back.
void Hold(SOLTurnTest& test) {
  const eng::Vec2 from = test.ScreenOf(*test.Find("9C"));
  test.Engine().input().pointerDown(from);
  test.Step();
  for (int i = 1; i <= 5; ++i) {
    test.Engine().input().pointerMove(from + eng::Vec2{0.0f, 12.0f * static_cast<float>(i)});
    test.Step();
  }
}
void Release(SOLTurnTest& test) {
  test.Engine().input().pointerUp({5.0f, 5.0f});
  test.Step(40);
}

void Deal(SOLTurnTest& test) {
  test.Data().NewGame();
  test.Deck().NewGameData();
  test.OutOfMove().Show(true, "NEW GAME");
  test.Step(10);
  test.driver->tap(*test.OutOfMove().object().find("Window/Panel/Draw1"));
  test.Step(12);  // the new screen is dealing
}
void DealDone(SOLTurnTest& test) { test.Step(60); }

// Runs on to the frame of the sixth replayed step; cards on their way then are left out of the
// comparison.
void Quiet(SOLTurnTest& test) {
  for (int frame = 0; frame < 200 && test.Manager().GetCountStep() < 6; ++frame) test.Step();
  EXPECT_EQ(test.Manager().GetCountStep(), 6);
}

void Replay(SOLTurnTest& test) {
  test.OutOfMove().DoExampleSolution();
  test.Step(50);  // the deal is dealt and a few steps replayed
}

void Celebrate(SOLTurnTest& test) {
  for (int c = 0; c < 4; ++c) {
    test.Tap(*test.Top(static_cast<SOLColumnStay>(c)));
    test.Step(10);
  }
  test.Step(40);  // cards are flying
}
// The fresh screen ends its celebration with the skip button, as turning does.
void SkipAndRest(SOLTurnTest& test) {
  SOLWinEffect* effect = test.Engine().findComponent<SOLWinEffect>();
  if (effect->IsRunning()) effect->SkipButton();
  test.Step(40);
}

void OpenSideMenu(SOLTurnTest& test) {
  test.Engine().findComponent<SOLMenu>()->MenuButton();
  test.Step(20);
}

void OpenNewGameChoice(SOLTurnTest& test) {
  test.OutOfMove().Show(true, "NEW GAME");
  test.Step(20);
}

INSTANTIATE_TEST_SUITE_P(
    States, SOLTurnTest,
    ::testing::Values(TurnCase{"Idle", false, Nothing, Rest}, TurnCase{"Dealing", false, Deal, DealDone},
                      TurnCase{"Dragging", false, Hold, Release}, TurnCase{"Replay", false, Replay, Quiet},
                      TurnCase{"Celebration", true, Celebrate, SkipAndRest},
                      TurnCase{"SettingsOpen", false, OpenPopup<SOLSetting>, Rest},
                      TurnCase{"ThemeOpen", false, OpenPopup<SOLTheme>, Rest},
                      TurnCase{"SideMenuOpen", false, OpenSideMenu, Rest},
                      TurnCase{"NewGameChoiceOpen", false, OpenNewGameChoice, Rest}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VOK::SOLITAIRE::test
