/*
 * Builds a JSON snapshot by combining engine figures, registered sections and a walk over the
 * scene's objects. Sections are callbacks kept in one process-wide map and run during dump(), so
 * whatever they capture must live as long as dumps are taken.
 */
#include "app/automation/StateDump.h"

#include <map>

#include "engine/Engine.h"

namespace app {
namespace {

// A local static is made on first use, so sections can be added at any point of start-up.
std::map<std::string, StateDump::Section>& sections() {
  static std::map<std::string, StateDump::Section> all;
  return all;
}

// World y grows upwards and screen y downwards, so the top edge is y + height. A world rect at
// (10, 20) of size 30 by 40 has its top left at (10, 60) and its bottom right at (40, 20) before
// conversion.
nlohmann::json screenRect(const eng::Engine& engine, const eng::SceneObject& object) {
  const eng::Rect world = object.worldRect();
  const eng::Vec2 topLeft = engine.view().worldToScreen({world.x, world.y + world.height});
  const eng::Vec2 bottomRight = engine.view().worldToScreen({world.x + world.width, world.y});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

}  // namespace

// A name already in use has its section replaced.
void StateDump::addSection(const std::string& name, Section section) { sections()[name] = std::move(section); }

std::string StateDump::pathOf(const eng::SceneObject& object) {
  std::string path = object.name();
  for (const eng::SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

nlohmann::json StateDump::object(eng::Engine& engine, const eng::SceneObject& object) {
  nlohmann::json j = {{"path", pathOf(object)}, {"visible", object.activeInHierarchy()},
                      {"rect", screenRect(engine, object)}};
  // Keys from here on appear when they apply; a reader must allow for their absence.
  if (!object.sprite().empty()) j["sprite"] = object.sprite();
  if (const eng::Text* text = object.text()) j["text"] = text->value();
  if (const eng::TapButton* button = object.button()) j["button"] = button->clickable();
  if (const eng::FillBar* fill = object.fillBar()) j["fill"] = fill->amount();
  if (object.hasOwnDrawOrder()) j["drawOrder"] = object.drawOrder();
  // A tint other than plain white carries meaning (a state dot's colour, a dimmed button).
  if (const eng::Color t = object.tint(); t.r != 1.0f || t.g != 1.0f || t.b != 1.0f || t.a != 1.0f)
    j["tint"] = {t.r, t.g, t.b, t.a};
  return j;
}

nlohmann::json StateDump::dump(eng::Engine& engine) {
  const eng::View& view = engine.view();
  nlohmann::json state = {
      {"scene", engine.sceneName()},
      {"screen", {view.screenWidth(), view.screenHeight()}},
      {"orientation", view.orientation() == eng::Orientation::Landscape ? "landscape" : "portrait"},
      {"time", engine.time().time()},
      {"frame", engine.time().frameCount()},
      {"timeScale", engine.time().timeScale()}};
  // Sections land beside the engine's own keys, so one named "scene" or "time" would overwrite
  // that figure.
  for (const auto& [name, section] : sections()) state[name] = section();
  nlohmann::json objects = nlohmann::json::array();
  engine.forEachObject([&](eng::SceneObject& o) {
    objects.push_back(object(engine, o));
    return true;
  });
  state["objects"] = std::move(objects);
  return state;
}

}  // namespace app
