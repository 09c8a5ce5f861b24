#pragma once
#include <optional>

#include "web/JSONWrapper.h"

namespace VOK::CORE {

struct JSONAppInfoData {};

// The application-information answer; Data is none when the answer has no "Data" object.
struct JSONAppInfo : JSONWrapper {
  std::optional<JSONAppInfoData> Data;
};

}  // namespace VOK::CORE
