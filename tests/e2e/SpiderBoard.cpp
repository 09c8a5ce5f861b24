/*
 * Turns a JSON dump of the running app into Spider columns and a stock count, and plays the app
 * through commands aimed at what was read. A board is a snapshot: it does not follow the app, so
 * the play loop fetches a new state and builds a new board after an action before it picks the
 * next target.
 */
#include "tests/e2e/SpiderBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/AppSession.h"

namespace e2e {

SpiderBoard::SpiderBoard(const nlohmann::json& state) {
  const std::string board = kBoard;
  for (const auto& object : state["objects"]) {
    const std::string path = object["path"];
    for (int c = 0; c < 10; ++c) {
      // The "/Card" after the number keeps column 1 from also taking the cards of CardStay10.
      const std::string prefix = board + "/CardStay" + std::to_string(c + 1) + "/Card";
      if (path.rfind(prefix, 0) != 0 || !object["visible"].get<bool>()) continue;
      const std::string rest = path.substr(prefix.size());
      // A further slash means a child object of a card, which would otherwise count as a second
      // card.
      if (rest.find('/') != std::string::npos) continue;
      columns_[static_cast<std::size_t>(c)].push_back(
          {std::stoi(rest), path, object.value("sprite", ""), object["rect"][1].get<double>()});
    }
  }
  // Sorted by top edge, so back() is the card lowest on the screen, the one free to move.
  for (auto& column : columns_)
    std::sort(column.begin(), column.end(), [](const SpiderCard& a, const SpiderCard& b) { return a.y < b.y; });
  for (int i = 1; i <= 5; ++i) {
    const nlohmann::json* image = AppSession::findObject(state, board + "/Deck" + std::to_string(i));
    stockImages_ += image && (*image)["visible"].get<bool>();
  }
}

std::vector<std::vector<int>> SpiderBoard::indicesOf(const Columns& columns) {
  std::vector<std::vector<int>> indices;
  for (const auto& column : columns) {
    indices.emplace_back();
    for (const SpiderCard& card : column) indices.back().push_back(card.index);
  }
  return indices;
}

// Takes the first fit from the left and looks at ranks only, not suits. Empty columns are not
// offered as targets. Index 17 has rank 17 % 13 + 1 = 5 and needs a 6; a king finds no target.
std::optional<std::pair<int, int>> SpiderBoard::findMove() const {
  for (int a = 0; a < 10; ++a) {
    const auto& from = columns_[static_cast<std::size_t>(a)];
    if (from.empty() || !from.back().faceUp()) continue;
    for (int b = 0; b < 10; ++b) {
      const auto& to = columns_[static_cast<std::size_t>(b)];
      if (b != a && !to.empty() && to.back().rank() == from.back().rank() + 1) return std::pair{a, b};
    }
  }
  return std::nullopt;
}

// Five images shown give Deck1, one gives Deck5. With none left the name would be Deck6, which the
// constructor does not count, so callers check stockImages() first.
std::string SpiderBoard::stockButton() const { return std::string(kBoard) + "/Deck" + std::to_string(6 - stockImages_); }

void SpiderBoard::open(AppSession& app, double settle) {
  app.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
  app.send({{"cmd", "advance"}, {"seconds", 1.5}, {"frame", 0.1}});
  app.send({{"cmd", "tap"}, {"object", "Canvas/Games/Portrait/Spider/Play"}});
  app.send({{"cmd", "advanceUntil"}, {"target", "play"}, {"timeout", 5}});
  app.send({{"cmd", "advance"}, {"seconds", settle}, {"frame", 0.1}});
}

std::string SpiderBoard::text(const nlohmann::json& state, const std::string& path) {
  const nlohmann::json* object = AppSession::findObject(state, std::string(kRoot) + "/" + path);
  return object ? object->value("text", "") : "";
}

SpiderBoard::Played SpiderBoard::playTapDragAndDeal(AppSession& app) {
  const nlohmann::json settle = {{"cmd", "advance"}, {"seconds", 1.0}, {"frame", 0.1}};
  Played played;
  SpiderBoard board(app.state());
  // Twelve actions at most, so a board that keeps lacking a move ends the loop with a count still
  // at zero, for the caller to check.
  for (int action = 0; action < 12 && (played.taps < 1 || played.drags < 1 || played.deals < 1); ++action) {
    const auto move = board.findMove();
    const Columns& columns = board.columns();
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
      const SpiderBoard after(app.state());
      // columns still refers to the board read before the action, as board is replaced only at the
      // end of the pass.
      EXPECT_EQ(after.columns()[static_cast<std::size_t>(move->first)].size() + 1,
                columns[static_cast<std::size_t>(move->first)].size())
          << "card " << card.index << " did not leave column " << move->first + 1;
    } else {
      if (board.stockImages() == 0) {
        // Non-fatal on purpose: gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        ADD_FAILURE() << "no move and no stock left";
        return played;
      }
      app.send({{"cmd", "tap"}, {"object", board.stockButton()}});
      app.send({{"cmd", "advance"}, {"seconds", 2.0}, {"frame", 0.1}});
      ++played.deals;
    }
    if (::testing::Test::HasFatalFailure()) return played;
    board = SpiderBoard(app.state());
  }
  return played;
}

}  // namespace e2e
