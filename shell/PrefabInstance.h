#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace VOK {

// Builds the objects of a shared document (a prefab, e.g. a popup's look from the shared
// package) under its own object when it awakes, so that the controllers attached after it on the
// same object find them. Params: "prefab", the document's name; "texts", optional replacements
// of text values by path below this object ({"Window/Panel/Ribbon/Title": "EXIT"});
// "drawOrderOffset", optional, added to every draw order the document sets, so that a screen
// whose own elements draw high can keep the popup above them.
class PrefabInstance : public eng::Component {
 public:
  explicit PrefabInstance(const nlohmann::json& params);

 protected:
  void awake() override;

 private:
  std::string _prefab;
  std::map<std::string, std::string> _texts;
  int _drawOrderOffset = 0;
};

}  // namespace VOK
