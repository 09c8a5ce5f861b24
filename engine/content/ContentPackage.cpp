/*
 * Turns archive bytes into a package in two stages: ArchiveReader unpacks the files, then a Reader
 * indexes them by path and fills the package from the manifest and the folder layout. Scenes and
 * templates must be listed in the manifest, whereas assets are found by folder and extension
 * alone. An error text returned at any step makes parse() drop the partly filled package.
 */
#include "engine/content/ContentPackage.h"

#include <map>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ArchivePath.h"
#include "engine/content/ArchiveReader.h"
#include "engine/scene/SceneDocumentJson.h"

namespace eng {
namespace {

constexpr const char* kManifest = "package.json";

// "sprites/x.png" is an asset of folder "sprites/" and extension ".png"; files in deeper folders
// or with other extensions are not.
bool isAsset(std::string_view name, std::string_view folder, std::string_view extension) {
  // The name must be longer than both parts together, which also keeps the substr below in range.
  // With 8 characters for "sprites/" and 4 for ".png", "sprites/x.png" (13) passes and
  // "sprites/.png" (12) does not.
  if (name.size() <= folder.size() + extension.size()) return false;
  if (name.substr(0, folder.size()) != folder || name.substr(name.size() - extension.size()) != extension) return false;
  return name.find('/', folder.size()) == std::string_view::npos;
}

}  // namespace

// Holds the unpacked files while a package is filled: order_ keeps the archive order that the
// sorted map loses. It serves one fill(), because take() empties the files it hands out.
class ContentPackage::Reader {
 public:
  explicit Reader(std::vector<ArchiveEntry> entries) {
    for (auto& entry : entries) {
      order_.push_back(entry.name);
      files_[entry.name] = std::move(entry.data);
    }
  }

  std::string fill(ContentPackage& package) {
    auto manifest = files_.find(kManifest);
    if (manifest == files_.end()) return "it has no package.json";
    // The final false turns exceptions off; broken JSON comes back as a discarded value.
    const auto j = nlohmann::json::parse(manifest->second.begin(), manifest->second.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "its package.json is not a JSON object";
    if (j.contains("name") && j["name"].is_string()) package.name_ = j["name"].get<std::string>();
    std::string error = documents(j, "scenes", package.scenes_, &package.scenePaths_);
    if (error.empty()) error = documents(j, "templates", package.templates_, nullptr);
    // Documents come first, so a bad one ends the fill before any asset is moved.
    if (!error.empty()) return error;
    for (const std::string& name : order_) {
      if (isAsset(name, "sprites/", ".png")) package.sprites_.emplace_back(ArchivePath::stem(name), take(name));
      if (isAsset(name, "sounds/", ".wav")) package.sounds_.emplace_back(ArchivePath::stem(name), take(name));
      if (isAsset(name, "fonts/", ".ttf")) package.fonts_.emplace_back(ArchivePath::stem(name), take(name));
    }
    return {};
  }

 private:
  std::string documents(const nlohmann::json& manifest, const char* key, Named<SceneDocument>& out,
                        std::vector<std::string>* paths) {
    if (!manifest.contains(key)) return {};
    const auto& list = manifest[key];
    if (!list.is_array()) return std::string("\"") + key + "\" in its package.json is not a list";
    std::set<std::string> names;
    for (const auto& item : list) {
      if (!item.is_string()) return std::string("\"") + key + "\" in its package.json holds a value that is not a path";
      const std::string path = item.get<std::string>();
      auto file = files_.find(path);
      if (file == files_.end()) return "it lists " + path + " but does not contain it";
      // A view into the stored bytes, without a copy. The file stays in files_, so a path may be
      // read again for the other list.
      const std::string_view text(reinterpret_cast<const char*>(file->second.data()), file->second.size());
      auto document = parseSceneDocument(text);
      if (!document) return path + " is not a scene document";
      const std::string name = ArchivePath::stem(path);
      // Documents are known by stem, so "scenes/A.json" and "scenes/old/A.json" in one list
      // collide although their paths differ.
      if (!names.insert(name).second) return "it lists two documents named " + name;
      // A name written in the document wins; the file name only fills an empty one.
      if (document->name.empty()) document->name = name;
      out.emplace_back(name, std::move(*document));
      if (paths) paths->push_back(path);
    }
    return {};
  }

  // Leaves an empty entry behind. The names come from order_, so operator[] finds an existing
  // file.
  Bytes take(const std::string& name) { return std::move(files_[name]); }

  std::vector<std::string> order_;
  std::map<std::string, Bytes> files_;
};

ContentPackage::Result ContentPackage::parse(const Bytes& archive) {
  auto read = ArchiveReader::read(archive);
  if (!read.ok()) return {std::nullopt, read.error};
  ContentPackage package;
  Reader reader(std::move(read.entries));
  if (std::string error = reader.fill(package); !error.empty()) return {std::nullopt, error};
  return {std::move(package), {}};
}

}  // namespace eng
