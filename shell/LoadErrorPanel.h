#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace VOK {

// The start-up failure screen: a title and the reason, word-wrapped into lines of text on a
// canvas above everything else, readable without any loaded art.
class LoadErrorPanel {
 public:
  static constexpr const char* kObjectName = "LoadError";
  static constexpr std::size_t kLineLength = 34;

  static void Show(eng::Engine& engine, const std::string& title, const std::string& message);
  // The message broken at spaces into lines of at most `length` characters (longer words stay
  // whole on a line of their own).
  static std::vector<std::string> WrapLines(const std::string& message, std::size_t length);
};

}  // namespace VOK
