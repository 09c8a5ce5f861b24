/*
 * Parses scene JSON into a SceneDocument in one recursive walk. parseSceneDocument() checks the
 * outer shape and hands each top-level object to readObject(), which fills an ObjectSpec through a
 * Reader and calls itself for the children. A missing field silently keeps the spec's default; a
 * wrong type found by a Reader is logged and keeps it too, so one bad value does not lose the
 * object. Text that is no JSON object, or an "objects" that is no list, fails the whole document.
 */
#include "engine/scene/SceneDocumentJson.h"

#include <string>

#include "engine/platform/Log.h"

namespace eng {
namespace {

using nlohmann::json;

// Typed field access for one object, whose path goes into the log lines. A getter returns true
// only after writing out, so callers can pass a default in and ignore the result.
class Reader {
 public:
  explicit Reader(std::string where) : where_(std::move(where)) {}

  bool number(const json& j, const char* key, float& out) const {
    // This test must come first: operator[] on a const json is undefined for a missing key.
    if (!j.contains(key)) return false;
    if (!j[key].is_number()) return wrong(key);
    out = j[key].get<float>();
    return true;
  }
  bool flag(const json& j, const char* key, bool& out) const {
    if (!j.contains(key)) return false;
    if (!j[key].is_boolean()) return wrong(key);
    out = j[key].get<bool>();
    return true;
  }
  bool text(const json& j, const char* key, std::string& out) const {
    if (!j.contains(key)) return false;
    if (!j[key].is_string()) return wrong(key);
    out = j[key].get<std::string>();
    return true;
  }
  bool floats(const json& j, const char* key, float* out, std::size_t minCount, std::size_t maxCount) const {
    if (!j.contains(key)) return false;
    const json& v = j[key];
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return wrong(key);
    // The elements are all checked before the first write, so a bad list leaves out untouched. The
    // caller's buffer must hold maxCount floats.
    for (const auto& e : v) {
      if (!e.is_number()) return wrong(key);
    }
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
    return true;
  }
  bool vec2(const json& j, const char* key, Vec2& out) const {
    float f[2];
    if (!floats(j, key, f, 2, 2)) return false;
    out = {f[0], f[1]};
    return true;
  }
  bool scale(const json& j, const char* key, Vec2& out) const {
    // A single number scales both axes: 2 gives (2, 2). Otherwise the field must be a pair.
    if (j.contains(key) && j[key].is_number()) {
      const float s = j[key].get<float>();
      out = {s, s};
      return true;
    }
    return vec2(j, key, out);
  }
  bool rotation(const json& j, const char* key, Vec3& out) const {
    // A single number sets z alone: 90 gives (0, 0, 90).
    if (j.contains(key) && j[key].is_number()) {
      out = {0.0f, 0.0f, j[key].get<float>()};
      return true;
    }
    float f[3] = {0, 0, 0};
    if (!floats(j, key, f, 3, 3)) return false;
    out = {f[0], f[1], f[2]};
    return true;
  }
  bool color(const json& j, const char* key, Color& out) const {
    // Alpha stays 1 when only three numbers are given: [1, 0, 0] reads as (1, 0, 0, 1).
    float f[4] = {1, 1, 1, 1};
    if (!floats(j, key, f, 3, 4)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
  }
  // Returns false so that a getter can log and fail in one statement.
  bool wrong(const char* key) const {
    log("Scene document: " + where_ + ": field \"" + key + "\" has the wrong type");
    return false;
  }
  const std::string& where() const { return where_; }

 private:
  std::string where_;
};

// Unknown names fall back to centre without a log line.
TextAlign alignOf(const std::string& name) {
  if (name == "left") return TextAlign::Left;
  if (name == "right") return TextAlign::Right;
  return TextAlign::Center;
}

ObjectLayout readLayout(const Reader& r, const json& j) {
  ObjectLayout layout;
  if (!j.is_object()) {
    r.wrong("layout");
    return layout;
  }
  // Scratch values shared by the fields; they are copied only after a successful read, so a
  // skipped field stays empty and overrides nothing.
  Vec2 v;
  Vec3 rot;
  bool b = false;
  if (r.vec2(j, "position", v)) layout.position = v;
  if (r.scale(j, "scale", v)) layout.scale = v;
  if (r.rotation(j, "rotation", rot)) layout.rotation = rot;
  if (r.vec2(j, "size", v)) layout.size = v;
  if (r.vec2(j, "anchor", v)) layout.anchor = v;
  if (r.flag(j, "active", b)) layout.active = b;
  return layout;
}

void readWidgets(const Reader& r, const json& j, ObjectSpec& desc) {
  r.text(j, "sprite", desc.sprite);
  r.color(j, "tint", desc.tint);
  if (j.contains("drawOrder")) {
    // A number written with a fraction, such as 2.0, is refused.
    if (j["drawOrder"].is_number_integer()) desc.drawOrder = j["drawOrder"].get<int>();
    else r.wrong("drawOrder");
  }
  r.flag(j, "hitTest", desc.hitTest);
  bool interactable = true;
  // An absent or mistyped field leaves desc.button empty, so no button is made.
  if (r.flag(j, "button", interactable)) desc.button = interactable;
  if (j.contains("text")) {
    const json& t = j["text"];
    if (t.is_object()) {
      TextSpec text;
      std::string align;
      r.text(t, "value", text.value);
      r.number(t, "size", text.size);
      r.color(t, "color", text.color);
      if (r.text(t, "align", align)) text.align = alignOf(align);
      r.flag(t, "bold", text.bold);
      desc.text = text;
    } else {
      r.wrong("text");
    }
  }
  if (j.contains("fill")) {
    const json& f = j["fill"];
    if (f.is_object()) {
      FillSpec fill;
      std::string direction;
      r.number(f, "amount", fill.amount);
      if (r.text(f, "direction", direction) && direction == "bottomToTop") fill.direction = FillDirection::BottomToTop;
      desc.fill = fill;
    } else {
      r.wrong("fill");
    }
  }
}

void readControllers(const Reader& r, const json& j, ObjectSpec& desc) {
  if (!j.contains("controllers")) return;
  if (!j["controllers"].is_array()) {
    r.wrong("controllers");
    return;
  }
  for (const auto& c : j["controllers"]) {
    ControllerSpec controller;
    // Only the type is required; without it this entry is dropped and the loop goes on.
    if (!c.is_object() || !r.text(c, "type", controller.type)) {
      log("Scene document: " + r.where() + ": a controller without a type is skipped");
      continue;
    }
    if (c.contains("params")) controller.params = c["params"];
    r.flag(c, "enabled", controller.enabled);
    desc.controllers.push_back(std::move(controller));
  }
}

ObjectSpec readObject(const json& j, const std::string& parentPath) {
  ObjectSpec desc;
  if (j.contains("name") && j["name"].is_string()) desc.name = j["name"].get<std::string>();
  // The path names the object in logs: child "Column 1" of "Board" gives "Board/Column 1".
  const Reader r(parentPath.empty() ? desc.name : parentPath + "/" + desc.name);
  r.vec2(j, "position", desc.position);
  r.scale(j, "scale", desc.scale);
  r.rotation(j, "rotation", desc.rotation);
  r.vec2(j, "size", desc.size);
  r.vec2(j, "anchor", desc.anchor);
  r.flag(j, "stretch", desc.stretch);
  r.flag(j, "canvas", desc.canvas);
  r.flag(j, "active", desc.active);
  r.flag(j, "persistent", desc.persistent);
  readWidgets(r, j, desc);
  if (j.contains("portrait")) desc.portrait = readLayout(r, j["portrait"]);
  if (j.contains("landscape")) desc.landscape = readLayout(r, j["landscape"]);
  readControllers(r, j, desc);
  if (j.contains("children")) {
    if (j["children"].is_array()) {
      for (const auto& child : j["children"]) {
        if (child.is_object()) desc.children.push_back(readObject(child, r.where()));
        else r.wrong("children");
      }
    } else {
      r.wrong("children");
    }
  }
  return desc;
}

}  // namespace

std::optional<SceneDocument> parseSceneDocument(std::string_view text) {
  // The last argument turns exceptions off; a syntax error then gives a discarded value, tested
  // below.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    log("Scene document is not a JSON object");
    return std::nullopt;
  }
  SceneDocument document;
  if (j.contains("name") && j["name"].is_string()) document.name = j["name"].get<std::string>();
  // A document without "objects" is accepted and has no objects.
  if (j.contains("objects")) {
    if (!j["objects"].is_array()) {
      log("Scene document " + document.name + ": \"objects\" is not a list");
      return std::nullopt;
    }
    for (const auto& o : j["objects"]) {
      // Entries that are not objects are dropped without a log line.
      if (o.is_object()) document.objects.push_back(readObject(o, ""));
    }
  }
  return document;
}

}  // namespace eng
