#include "tests/e2e/SpiderBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/AppSession.h"

namespace e2e::spider {

using nlohmann::json;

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

Played PlayTapDragAndDeal(AppSession& app) {
  const json settle = {{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}};
  Played played;
  Columns columns = ReadColumns(app.state());
  for (int action = 0; action < 12 && (played.taps < 1 || played.drags < 1 || played.deals < 1); ++action) {
    const auto move = FindMove(columns);
    if (move && (played.taps < 1 || played.drags < 1)) {
      const SpiderCard card = columns[static_cast<std::size_t>(move->first)].back();
      if (played.taps < 1) {
        app.send({{"cmd", "tap"}, {"object", card.path}});
        ++played.taps;
      } else {
        app.send({{"cmd", "drag"}, {"object", card.path},
                  {"toObject", columns[static_cast<std::size_t>(move->second)].back().path}, {"steps", 10}});
        ++played.drags;
      }
      app.send(settle);
      const Columns after = ReadColumns(app.state());
      EXPECT_EQ(after[static_cast<std::size_t>(move->first)].size() + 1, columns[static_cast<std::size_t>(move->first)].size())
          << "card " << card.index << " did not leave column " << move->first + 1;
    } else {
      const int shown = VisibleStockImages(app.state());
      if (shown == 0) {
        ADD_FAILURE() << "no move and no stock left";
        return played;
      }
      app.send({{"cmd", "tap"}, {"object", kBoard + "/Deck" + std::to_string(6 - shown)}});
      app.send({{"cmd", "advance"}, {"seconds", 2.0}, {"frame", 0.1}});
      ++played.deals;
    }
    if (::testing::Test::HasFatalFailure()) return played;
    columns = ReadColumns(app.state());
  }
  return played;
}

}  // namespace e2e::spider
