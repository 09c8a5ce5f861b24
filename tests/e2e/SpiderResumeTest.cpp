#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "tests/e2e/AppSession.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kRoot = "MainCanvas/Spider/SPIGame";
const std::string kBoard = kRoot + "/BoardPortrait";
const json kSettle = {{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}};

// One Spider card as the dump shows it: objects are named "Card<index>", a face sprite shows a
// card lying face up.
struct SpiderCard {
  int index = -1;
  std::string path, sprite;
  double y = 0;
  int rank() const { return index % 13 + 1; }
  bool faceUp() const { return sprite.rfind("face_", 0) == 0; }
};

using Columns = std::array<std::vector<SpiderCard>, 10>;

// The ten columns of the portrait board, bottom card first (by their place on screen).
Columns ReadColumns(const json& state) {
  Columns columns;
  for (const auto& object : state["objects"]) {
    const std::string path = object["path"];
    for (int c = 0; c < 10; ++c) {
      const std::string prefix = kBoard + "/CardStay" + std::to_string(c + 1) + "/Card";
      if (path.rfind(prefix, 0) != 0 || !object["visible"].get<bool>()) continue;
      const std::string rest = path.substr(prefix.size());
      if (rest.find('/') != std::string::npos) continue;
      columns[static_cast<std::size_t>(c)].push_back(
          {std::stoi(rest), path, object.value("sprite", ""), object["rect"][1].get<double>()});
    }
  }
  for (auto& column : columns)
    std::sort(column.begin(), column.end(), [](const SpiderCard& a, const SpiderCard& b) { return a.y < b.y; });
  return columns;
}

std::vector<std::vector<int>> Indices(const Columns& columns) {
  std::vector<std::vector<int>> indices;
  for (const auto& column : columns) {
    indices.emplace_back();
    for (const SpiderCard& card : column) indices.back().push_back(card.index);
  }
  return indices;
}

// A face-up top card that fits on another column's top card (one rank below it), and that column.
std::optional<std::pair<int, int>> FindMove(const Columns& columns) {
  for (int a = 0; a < 10; ++a) {
    if (columns[static_cast<std::size_t>(a)].empty()) continue;
    const SpiderCard& top = columns[static_cast<std::size_t>(a)].back();
    if (!top.faceUp()) continue;
    for (int b = 0; b < 10; ++b) {
      if (b == a || columns[static_cast<std::size_t>(b)].empty()) continue;
      if (columns[static_cast<std::size_t>(b)].back().rank() == top.rank() + 1) return std::pair{a, b};
    }
  }
  return std::nullopt;
}

std::string Text(const json& state, const std::string& path) {
  const json* object = AppSession::findObject(state, kRoot + "/" + path);
  return object ? object->value("text", "") : "";
}

int ClockSeconds(const std::string& clock) {
  const auto colon = clock.find(':');
  return colon == std::string::npos ? -1 : std::stoi(clock.substr(0, colon)) * 60 + std::stoi(clock.substr(colon + 1));
}

int VisibleStockImages(const json& state) {
  int shown = 0;
  for (int i = 1; i <= 5; ++i) {
    const json* image = AppSession::findObject(state, kBoard + "/Deck" + std::to_string(i));
    shown += image && (*image)["visible"].get<bool>();
  }
  return shown;
}

class SpiderResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / "cardolia_e2e" / ("SpiderResume_" + std::to_string(getpid()));
    fs::remove_all(work_);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(work_);
  }

  void openSpider(AppSession& app, double settle) {
    app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
    app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
    app.send({{"cmd", "tap"}, {"object", "Canvas/Games/Portrait/Spider/Play"}});
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    app.send({{"cmd", "advance"}, {"seconds", settle}, {"frame", 0.1}});
  }

  fs::path work_;
};

// A four-suit game chosen in the dialog, played by a tap, a drag and a stock deal, is found again
// after the app quits and starts: the same cards in the same places with the same faces, four
// suits, the moves, the clock and the score.
TEST_F(SpiderResumeTest, TapsDragsAndADealSurviveARestart) {
  Columns played;
  std::string score, moves, clock;
  int stockImages = 0;
  {
    AppSession app(work_, 720, 1280);
    openSpider(app, 6.0);
    app.send({{"cmd", "tap"}, {"object", kRoot + "/PaneBot/NewGame"}});
    app.send({{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}});
    app.send({{"cmd", "tap"}, {"object", "MainCanvas/Spider/NewGame/Window/Panel/Suit4"}});
    app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
    app.send({{"cmd", "advance"}, {"seconds", 6.0}, {"frame", 0.1}});
    Columns columns = ReadColumns(app.state());
    int dealt = 0, highest = 0;
    for (const auto& column : columns) {
      dealt += static_cast<int>(column.size());
      for (const SpiderCard& card : column) highest = std::max(highest, card.index);
    }
    ASSERT_EQ(dealt, 54);
    ASSERT_GE(highest, 104) << "the new deal is not of four suits";

    int taps = 0, drags = 0, deals = 0;
    for (int action = 0; action < 12 && (taps < 1 || drags < 1 || deals < 1); ++action) {
      const auto move = FindMove(columns);
      if (move && (taps < 1 || drags < 1)) {
        const SpiderCard card = columns[static_cast<std::size_t>(move->first)].back();
        if (taps < 1) {
          app.send({{"cmd", "tap"}, {"object", card.path}});
          ++taps;
        } else {
          app.send({{"cmd", "drag"}, {"object", card.path},
                    {"toObject", columns[static_cast<std::size_t>(move->second)].back().path}, {"steps", 10}});
          ++drags;
        }
        app.send(kSettle);
        const Columns after = ReadColumns(app.state());
        EXPECT_EQ(after[static_cast<std::size_t>(move->first)].size() + 1, columns[static_cast<std::size_t>(move->first)].size())
            << "card " << card.index << " did not leave column " << move->first + 1;
      } else {
        ASSERT_GT(VisibleStockImages(app.state()), 0) << "no move and no stock left";
        app.send({{"cmd", "tap"}, {"object", kBoard + "/Deck" + std::to_string(6 - VisibleStockImages(app.state()))}});
        app.send({{"cmd", "advance"}, {"seconds", 2.0}, {"frame", 0.1}});
        ++deals;
      }
      if (HasFatalFailure()) return;
      columns = ReadColumns(app.state());
    }
    ASSERT_EQ(taps, 1);
    ASSERT_EQ(drags, 1);
    ASSERT_GE(deals, 1);

    const json state = app.state();
    played = ReadColumns(state);
    score = Text(state, "Header/Score/Value");
    moves = Text(state, "Header/Moves/Value");
    clock = Text(state, "Header/Time/Value");
    stockImages = VisibleStockImages(state);
    EXPECT_EQ(std::stoi(moves), 2 + deals);
    app.send({{"cmd", "quit"}});
    ASSERT_EQ(app.finish(), 0) << app.log();
  }

  AppSession app(work_, 720, 1280);
  openSpider(app, 0.3);
  const json state = app.state();
  const Columns resumed = ReadColumns(state);
  EXPECT_EQ(Indices(resumed), Indices(played));
  for (int c = 0; c < 10; ++c)
    for (std::size_t p = 0; p < played[static_cast<std::size_t>(c)].size() && p < resumed[static_cast<std::size_t>(c)].size(); ++p)
      EXPECT_EQ(resumed[static_cast<std::size_t>(c)][p].faceUp(), played[static_cast<std::size_t>(c)][p].faceUp())
          << "column " << c + 1 << " card " << p;
  EXPECT_EQ(VisibleStockImages(state), stockImages);
  EXPECT_EQ(Text(state, "Header/Moves/Value"), moves);
  const int elapsed = ClockSeconds(Text(state, "Header/Time/Value")) - ClockSeconds(clock);
  EXPECT_GE(elapsed, 0);
  EXPECT_LE(elapsed, 1);
  EXPECT_EQ(std::stoi(Text(state, "Header/Score/Value")), std::stoi(score) - elapsed);
  // The suit count came back: a new deal from the dialog's default would show spades only, and a
  // hint costs 150 points under four suits.
  app.send({{"cmd", "tap"}, {"object", kRoot + "/PaneBot/Hint"}});
  app.send({{"cmd", "advance"}, {"seconds", 0.1}, {"frame", 0.1}});
  const json hinted = app.state();
  const int afterHint = std::stoi(Text(hinted, "Header/Score/Value"));
  const int clockAfter = ClockSeconds(Text(hinted, "Header/Time/Value")) - ClockSeconds(Text(state, "Header/Time/Value"));
  EXPECT_EQ(afterHint, std::stoi(Text(state, "Header/Score/Value")) - clockAfter - 150);
  app.send({{"cmd", "quit"}});
  EXPECT_EQ(app.finish(), 0) << app.log();
}

}  // namespace
}  // namespace e2e
