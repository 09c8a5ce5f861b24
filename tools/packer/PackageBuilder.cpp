/*
 * Assembles a package archive in memory from scene documents, templates, images, sounds and fonts.
 * PackageBuilder::build creates one Build, whose steps feed a shared archive writer, and each step
 * reports failure as a non-empty error text. The document steps also fill the name lists of the
 * manifest, so finish must run last, when those lists are complete.
 */
#include "tools/packer/PackageBuilder.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/content/ArchiveWriter.h"
#include "engine/scene/SceneDocumentJson.h"

namespace packer {
namespace {

using Compression = eng::ArchiveWriter::Compression;

// An empty result means the file could not be opened; an empty file gives an engaged result with
// no bytes.
std::optional<eng::Bytes> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return eng::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Walks the object and its children depth first and appends each sprite name the art lacks,
// separated by commas. Objects without a sprite pass, and a name used by two objects is listed
// twice.
void collectUnknownSprites(const eng::ObjectSpec& object, const ArtManifest& art, std::string& out) {
  if (!object.sprite.empty() && !art.hasImage(object.sprite)) out += (out.empty() ? "" : ", ") + object.sprite;
  for (const auto& child : object.children) collectUnknownSprites(child, art, out);
}

class Build {
 public:
  // Keeps a reference, so the inputs must outlive the Build.
  Build(const PackageBuilder::Inputs& inputs) : in_(inputs) {}

  std::string documents(const std::vector<std::string>& names, const std::string& folder, nlohmann::json& list) {
    for (const std::string& name : names) {
      const std::string entry = folder + "/" + name + ".json";
      auto bytes = readFile(in_.contentFolder + "/" + entry);
      if (!bytes) return "cannot read " + in_.contentFolder + "/" + entry;
      // The parse serves as a check: the archive receives the bytes as read, not a rewritten
      // document. They are moved into the writer after the last use of the parsed document.
      auto document = eng::parseSceneDocument(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
      if (!document) return in_.contentFolder + "/" + entry + " is not a scene document";
      std::string unknown;
      for (const auto& object : document->objects) collectUnknownSprites(object, *in_.art, unknown);
      if (!unknown.empty()) return in_.contentFolder + "/" + entry + " uses sprites that are not in the art: " + unknown;
      if (!writer_.add(entry, std::move(*bytes))) return "two documents are named " + name;
      // The manifest lists entry paths, for example "scenes/GamePlay.json", not bare names.
      list.push_back(entry);
    }
    return {};
  }

  std::string files(const std::vector<ArtManifest::File>& files, const std::string& folder, const std::string& extension) {
    for (const auto& file : files) {
      auto bytes = readFile(file.path);
      if (!bytes) return "cannot read " + file.path;
      if (!writer_.add(folder + "/" + file.name + extension, std::move(*bytes), Compression::Store)) {
        return "two files would both be " + folder + "/" + file.name + extension;
      }
    }
    return {};
  }

  std::optional<eng::Bytes> finish(const nlohmann::json& manifest) {
    const std::string text = manifest.dump(2);
    // Every other entry has a folder prefix, so none of them can already hold this name.
    writer_.add("package.json", eng::Bytes(text.begin(), text.end()));
    return writer_.finish();
  }

 private:
  const PackageBuilder::Inputs& in_;
  eng::ArchiveWriter writer_;
};

// Removes the last extension because files() appends ".ttf" again: "DejaVuSans.ttf" gets the name
// "DejaVuSans" and is packed as "fonts/DejaVuSans.ttf", while the path keeps the listed file name.
std::vector<ArtManifest::File> fontFiles(const std::string& folder, const std::vector<std::string>& fonts) {
  std::vector<ArtManifest::File> files;
  for (const std::string& font : fonts) {
    const std::size_t dot = font.find_last_of('.');
    files.push_back({dot == std::string::npos ? font : font.substr(0, dot), folder + "/" + font});
  }
  return files;
}

std::string count(std::size_t n, const char* what) {
  return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

}  // namespace

PackageBuilder::Result PackageBuilder::build(const Inputs& inputs, const PackageSpec& contents) {
  Result result;
  // The document step dereferences the art manifest to look up sprites, so a null one has to stop
  // here.
  if (!inputs.art) {
    result.error = "no art manifest";
    return result;
  }
  Build build(inputs);
  // Both lists start as arrays so that a package without scenes or templates gets [] rather than
  // null.
  nlohmann::json manifest = {{"name", inputs.name}, {"scenes", nlohmann::json::array()},
                             {"templates", nlohmann::json::array()}};
  const std::vector<ArtManifest::File> none;
  const auto fonts = fontFiles(inputs.fontFolder, contents.fonts);
  // A braced list is evaluated from left to right and in full before the loop starts. A failing
  // step therefore doesn't stop the later ones, and the loop keeps the first error.
  for (std::string error : {build.documents(contents.scenes, "scenes", manifest["scenes"]),
                            build.documents(contents.templates, "templates", manifest["templates"]),
                            build.files(contents.art ? inputs.art->images() : none, "sprites", ".png"),
                            build.files(contents.sounds ? inputs.art->sounds() : none, "sounds", ".wav"),
                            build.files(fonts, "fonts", ".ttf")}) {
    if (!error.empty() && result.error.empty()) result.error = error;
  }
  if (!result.error.empty()) return result;
  result.archive = build.finish(manifest);
  if (!result.archive) result.error = "the zip archive could not be written";
  result.summary = count(contents.scenes.size(), "scene") + ", " + count(contents.templates.size(), "template") + ", " +
                   count(contents.art ? inputs.art->images().size() : 0, "sprite") + ", " +
                   count(contents.sounds ? inputs.art->sounds().size() : 0, "sound") + ", " + count(fonts.size(), "font");
  return result;
}

}  // namespace packer
