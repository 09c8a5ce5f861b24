#pragma once
#include <optional>
#include <string>

#include "engine/platform/Image.h"

namespace VOK::CORE {

// Picture files (PNG) read and written through the platform file system.
class FileUtils {
 public:
  // No image when the folder or file is missing, or the file cannot be read or decoded (logged).
  static std::optional<eng::Image> LoadImage(const std::string& filePath);
  // Writes tex as PNG, creating the folder; false when tex is missing or invalid or the
  // write failed (logged). An existing file is replaced only by a complete new one.
  static bool SaveImage(const std::string& filePath, const eng::Image* tex);
};

}  // namespace VOK::CORE
