/*
 * Builds the panel as one canvas object with a text child for the title and one for each wrapped
 * line. Show wraps the message first, because the number of lines decides how high the title
 * starts.
 */
#include "shell/LoadErrorPanel.h"

#include <sstream>

#include "engine/Engine.h"

namespace VOK {
namespace {

constexpr int kDrawOrder = 10000;

void AddLine(eng::SceneObject& root, const std::string& value, float y, float size, bool bold) {
  eng::SceneObject& line = root.createChild("Line");
  line.setLocalPosition({0.0f, y});
  line.setSize({680.0f, size * 1.5f});
  eng::Text& text = line.addText();
  text.setValue(value);
  text.setFontSize(size);
  text.setBold(bold);
}

}  // namespace

std::vector<std::string> LoadErrorPanel::WrapLines(const std::string& message, std::size_t length) {
  std::vector<std::string> lines;
  std::istringstream words(message);
  std::string word;
  std::string line;
  while (words >> word) {
    // The 1 is the joining space: at length 34, a line of 30 still takes a 3-letter word but not a
    // 4-letter one.
    if (!line.empty() && line.size() + 1 + word.size() > length) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void LoadErrorPanel::Show(eng::Engine& engine, const std::string& title, const std::string& message) {
  eng::SceneObject& root = engine.createObject(kObjectName);
  root.setCanvas(true);
  root.setDrawOrder(kDrawOrder);
  const auto lines = WrapLines(message, kLineLength);
  // More lines start higher: three give 40 * 3 * 0.5 + 60 = 120 for the title, then 30, -16 and
  // -62.
  float y = 40.0f * static_cast<float>(lines.size()) * 0.5f + 60.0f;
  AddLine(root, title, y, 44.0f, true);
  y -= 90.0f;
  for (const std::string& line : lines) {
    AddLine(root, line, y, 30.0f, false);
    y -= 46.0f;
  }
}

}  // namespace VOK
