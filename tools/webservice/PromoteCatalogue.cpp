/*
 * Loads the catalogue of promoted games from a data folder, first creating a default one when
 * promote.json is absent. The defaults come from a fixed table that supplies both the texts and
 * the style of the painted pictures. After writing them, load reads the file back through the same
 * parsing as a catalogue edited by hand.
 */
#include "tools/webservice/PromoteCatalogue.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "storage/PngCodec.h"
#include "tools/webservice/TilePainter.h"

namespace webservice {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Glyph = TilePainter::Glyph;

// The glyph and the two gradient colours serve to paint the picture; the name also yields the
// picture file name and the end of the link.
struct DefaultGame {
  const char* name;
  const char* description;
  Glyph glyph;
  TilePainter::Colour top, bottom;
};

constexpr std::array<DefaultGame, 6> kDefaults = {{
    {"FreeCell", "Every deal can be won: plan your moves with four free cells.", Glyph::Club, {46, 160, 90}, {16, 92, 52}},
    {"Pyramid", "Pair cards that add up to thirteen and clear the pyramid.", Glyph::Pyramid, {236, 178, 52}, {178, 104, 20}},
    {"TriPeaks", "Climb three peaks one card higher or lower at a time.", Glyph::Peaks, {40, 170, 180}, {18, 98, 120}},
    {"Golf", "Clear the course in as few strokes as you can.", Glyph::Diamond, {70, 120, 220}, {30, 58, 150}},
    {"Mahjong", "Match free tiles and empty the board.", Glyph::Tile, {200, 60, 60}, {120, 24, 34}},
    {"Hearts", "Avoid the hearts and the queen of spades.", Glyph::Heart, {220, 60, 120}, {130, 20, 70}},
}};

// A missing field and one that isn't a string both give an empty text, so callers need no type
// checks.
std::string text(const Json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

bool writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing before the test makes an error in the buffered data show up in the result.
  return static_cast<bool>(out.flush());
}

}  // namespace

bool PromoteCatalogue::isPictureName(const std::string& name) {
  // The whole name must match, so a folder separator or a second dot is refused before the name is
  // joined to the data folder. The picture route of the web service uses the same pattern, and the
  // two have to change together.
  static const std::regex pattern("[A-Za-z0-9_-]{1,64}\\.png");
  return std::regex_match(name, pattern);
}

std::vector<PromotedGame> PromoteCatalogue::defaults() {
  std::vector<PromotedGame> games;
  for (const auto& game : kDefaults) {
    std::string slug = game.name;
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    // "TriPeaks" becomes "tripeaks" in the link, while its picture stays "TriPeaks.png".
    for (auto& c : slug) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    games.push_back({game.name, std::string(game.name) + ".png", "", "https://cardolia.example/games/" + slug,
                     game.description});
  }
  return games;
}

bool PromoteCatalogue::writeDefaults(const std::string& dataDir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  Json list = Json::array();
  const auto games = defaults();
  for (std::size_t i = 0; i < games.size(); ++i) {
    // defaults() adds one game per table row in table order, so the same index finds the matching
    // style.
    const auto& style = kDefaults[i];
    const auto png = VOK::CORE::PngCodec::Encode(TilePainter::paint(style.glyph, style.top, style.bottom));
    if (!png || !writeBytes(fs::path(dataDir) / games[i].picture, std::string(png->begin(), png->end()))) {
      error = "cannot write the picture " + games[i].picture + " in " + dataDir;
      return false;
    }
    list.push_back({{"GameName", games[i].gameName},
                    {"Picture", games[i].picture},
                    {"LinkAndroid", games[i].linkAndroid},
                    {"Description", games[i].description}});
  }
  // The catalogue is written after its pictures. If a picture fails, promote.json is still absent
  // and the next load tries the defaults again.
  if (!writeBytes(fs::path(dataDir) / kFileName, Json{{"Games", list}}.dump(2) + "\n")) {
    error = "cannot write " + std::string(kFileName) + " in " + dataDir;
    return false;
  }
  return true;
}

std::optional<std::vector<PromotedGame>> PromoteCatalogue::load(const std::string& dataDir, std::string& error) {
  const fs::path file = fs::path(dataDir) / kFileName;
  if (!fs::exists(file) && !writeDefaults(dataDir, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  // A file that can't be opened leaves the text empty, which doesn't parse and so ends in the same
  // error as a malformed one.
  const Json document = Json::parse(content.str(), nullptr, false);
  if (document.is_discarded() || !document.contains("Games") || !document["Games"].is_array()) {
    error = file.string() + " is not a catalogue with a \"Games\" list";
    return std::nullopt;
  }
  std::vector<PromotedGame> games;
  for (const Json& entry : document["Games"]) {
    // An entry that isn't an object is skipped, whereas a bad picture name below fails the whole
    // load.
    if (!entry.is_object()) continue;
    PromotedGame game{text(entry, "GameName"), text(entry, "Picture"), text(entry, "LinkImage"),
                      text(entry, "LinkAndroid"), text(entry, "Description")};
    // With a LinkImage the picture isn't read from the data folder, so its name goes unchecked.
    // Without one, a missing Picture is an empty name and is refused.
    if (game.linkImage.empty() && !isPictureName(game.picture)) {
      error = "the picture \"" + game.picture + "\" of \"" + game.gameName + "\" is not a plain .png name";
      return std::nullopt;
    }
    games.push_back(std::move(game));
  }
  return games;
}

}  // namespace webservice
