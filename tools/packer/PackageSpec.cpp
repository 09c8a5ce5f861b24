/*
 * Reads package.json into a PackageSpec, treating each key as optional but rejecting a key of the
 * wrong type. The checks are chained with &&, so the first failure ends the reading and load drops
 * the partly filled spec.
 */
#include "tools/packer/PackageSpec.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/content/ArchivePath.h"

namespace packer {
namespace {

// Names become single path components inside the archive, so they must be plain file names.
bool readNames(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
  // An absent key leaves the list empty and counts as success. The test must come first, since
  // operator[] on a const json requires the key to exist.
  if (!j.contains(key)) return true;
  if (!j[key].is_array()) return false;
  for (const auto& item : j[key]) {
    if (!item.is_string()) return false;
    const std::string name = item.get<std::string>();
    if (!eng::ArchivePath::isSafe(name) || name.find('/') != std::string::npos) return false;
    out.push_back(name);
  }
  return true;
}

bool readFlag(const nlohmann::json& j, const char* key, bool& out) {
  if (!j.contains(key)) return true;
  if (!j[key].is_boolean()) return false;
  out = j[key].get<bool>();
  return true;
}

}  // namespace

std::optional<PackageSpec> PackageSpec::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error yields a discarded value, which the check below
  // turns into the error text.
  const auto j = nlohmann::json::parse(in, nullptr, false);
  PackageSpec contents;
  const bool ok = !j.is_discarded() && j.is_object() && readNames(j, "scenes", contents.scenes) &&
                  readNames(j, "templates", contents.templates) && readNames(j, "fonts", contents.fonts) &&
                  readFlag(j, "art", contents.art) && readFlag(j, "sounds", contents.sounds);
  if (!ok) {
    error = path + " is malformed: scenes, templates and fonts must be lists of plain names, art and sounds true or false";
    return std::nullopt;
  }
  return contents;
}

}  // namespace packer
