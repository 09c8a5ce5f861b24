/*
 * Looks up a factory by type name and runs it on the params; the failures handled here end as a
 * log line and null, so a caller must test the result.
 */
#include "engine/scene/ControllerRegistry.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/PathShape.h"

namespace eng {

ControllerRegistry::ControllerRegistry() { add<PathShape>("PathShape"); }

std::unique_ptr<Component> ControllerRegistry::make(const std::string& type,
                                                    const nlohmann::json& params) const {
  auto it = factories_.find(type);
  if (it == factories_.end()) {
    log("Unknown controller type: " + type);
    return nullptr;
  }
  // A factory that throws a std::exception costs only its own controller.
  try {
    auto component = it->second(params);
    if (!component) log("Controller factory made nothing: " + type);
    return component;
  } catch (const std::exception& e) {
    log("Controller " + type + " could not be made: " + e.what());
    return nullptr;
  }
}

}  // namespace eng
