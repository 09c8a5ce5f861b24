#pragma once
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/AppSession.h"

namespace e2e {

// What a screen's winnability dot shows, read from its colour in a dump: "hidden", "deciding"
// (dimmed while the question runs), "winnable", "lost" or "unknown".
inline std::string dotState(const nlohmann::json& state, const std::string& dot) {
  const nlohmann::json* found = AppSession::findObject(state, dot);
  if (!found || !(*found)["visible"].get<bool>()) return "hidden";
  const auto tint = found->value("tint", std::vector<double>{1, 1, 1, 1});
  if (tint[3] < 0.5) return "deciding";
  if (tint[1] > tint[0] + 0.2) return "winnable";
  if (tint[0] > tint[1] + 0.2) return "lost";
  return "unknown";
}

// Short frames and short real pauses until the worker has answered.
inline std::string awaitVerdict(AppSession& app, const std::string& dot) {
  std::string seen;
  for (int i = 0; i < 300; ++i) {
    app.send({{"cmd", "advance"}, {"seconds", 0.05}, {"frame", 0.05}});
    seen = dotState(app.state(), dot);
    if (seen != "deciding" && seen != "hidden") return seen;
  }
  return seen;
}

// Opens the side menu of the screen under root and expects "Solve from here" in it to take taps
// (the board is known winnable); its picture is kept under the given name.
inline void expectSolveFromHereOffered(AppSession& app, const std::string& root, const std::string& picture) {
  app.send({{"cmd", "tap"}, {"object", root + "/PaneBot/Menu"}});
  app.send({{"cmd", "advance"}, {"seconds", 0.6}, {"frame", 0.1}});
  const nlohmann::json menu = app.state();
  const nlohmann::json* solve = AppSession::findObject(menu, root + "/SideMenu/SolveHere");
  ASSERT_NE(solve, nullptr);
  EXPECT_TRUE(solve->value("button", false)) << "Solve from here is not offered";
  app.expectPicture(picture);
}

}  // namespace e2e
