/*
 * Loads the art manifest into two lists of name and full path, one for images and one for sounds.
 * Loading is all or nothing: a single malformed entry refuses the whole manifest.
 */
#include "tools/packer/ArtManifest.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/ArchivePath.h"

namespace packer {
namespace {

// Entries read before a bad one stay in out, so the caller must discard it on false, as load()
// does.
bool readList(const nlohmann::json& list, const std::string& folder, bool named, std::vector<ArtManifest::File>& out) {
  if (!list.is_array()) return false;
  for (const auto& item : list) {
    if (!item.is_object() || !item.contains("file") || !item["file"].is_string()) return false;
    const std::string file = item["file"].get<std::string>();
    // Only a bare file name is accepted, so that joining it to the folder can't lead into a
    // sub-folder.
    if (!eng::ArchivePath::isSafe(file) || file.find('/') != std::string::npos) return false;
    std::string name = eng::ArchivePath::stem(file);
    // Sounds must state their name, while images take theirs from the file name.
    if (named) {
      if (!item.contains("name") || !item["name"].is_string()) return false;
      name = item["name"].get<std::string>();
    }
    out.push_back({name, folder + "/" + file});
  }
  return true;
}

}  // namespace

std::optional<ArtManifest> ArtManifest::load(const std::string& artFolder, std::string& error) {
  const std::string path = artFolder + "/manifest.json";
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  // The false argument turns off parse exceptions; bad JSON comes back as a discarded value,
  // tested below.
  const auto j = nlohmann::json::parse(in, nullptr, false);
  ArtManifest manifest;
  // The object test must precede value(), which throws on other types. A missing list becomes
  // null, which readList() refuses, so both keys are required, though either array may be empty.
  if (j.is_discarded() || !j.is_object() || !readList(j.value("images", nlohmann::json()), artFolder, false, manifest.images_) ||
      !readList(j.value("sounds", nlohmann::json()), artFolder, true, manifest.sounds_)) {
    error = path + " is not a valid art manifest";
    return std::nullopt;
  }
  return manifest;
}

bool ArtManifest::hasImage(const std::string& name) const {
  return std::any_of(images_.begin(), images_.end(), [&](const File& f) { return f.name == name; });
}

}  // namespace packer
