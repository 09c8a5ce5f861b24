#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace eng {

// Makes controllers by type name for scene documents. A controller type is registered once,
// either with a factory or as a class constructible from the params (or by default):
//   engine.controllers().add<MainMenu>("MainMenu");
class ControllerRegistry {
 public:
  // Starts with the engine's own types ("PathShape").
  ControllerRegistry();
  using Factory = std::function<std::unique_ptr<Component>(const nlohmann::json& params)>;

  void add(std::string type, Factory factory) { factories_[std::move(type)] = std::move(factory); }

  template <class T>
  void add(std::string type) {
    add(std::move(type), [](const nlohmann::json& params) -> std::unique_ptr<Component> {
      if constexpr (std::is_constructible_v<T, const nlohmann::json&>) {
        return std::make_unique<T>(params);
      } else {
        return std::make_unique<T>();
      }
    });
  }

  bool has(const std::string& type) const { return factories_.count(type) > 0; }
  // Null, with a log line, for an unknown type or a factory that fails.
  std::unique_ptr<Component> make(const std::string& type, const nlohmann::json& params) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace eng
