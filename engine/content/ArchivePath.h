#pragma once
#include <string>
#include <string_view>

namespace eng {

// Entry names inside a content archive. Only relative paths that stay inside the archive are
// accepted: no absolute paths, no drive letters, no backslashes, no "." or ".." components and
// no empty components.
class ArchivePath {
 public:
  static bool isSafe(std::string_view name);
  // "scenes/MainMenu.json" -> "MainMenu": the file name without folder and extension.
  static std::string stem(std::string_view path);
};

}  // namespace eng
