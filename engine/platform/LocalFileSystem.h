/*
 * Keeps the two folder paths it is given and returns them unchanged; the file calls use their path
 * as passed, without joining it to either folder.
 */
#pragma once
#include "engine/platform/FileSystem.h"

namespace eng {

// FileSystem over the local disk (desktop builds and tests).
class LocalFileSystem : public FileSystem {
 public:
  // Neither folder is checked or created here; writeFile() makes missing parent folders itself.
  LocalFileSystem(std::string dataFolder, std::string writableFolder);

  std::optional<Bytes> readFile(const std::string& path) const override;
  bool writeFile(const std::string& path, const Bytes& data) override;
  bool exists(const std::string& path) const override;
  bool createDirectories(const std::string& path) override;
  bool removeFile(const std::string& path) override;

  std::string dataFolder() const override { return dataFolder_; }
  std::string writableFolder() const override { return writableFolder_; }

 private:
  std::string dataFolder_;
  std::string writableFolder_;
};

}  // namespace eng
