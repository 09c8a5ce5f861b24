#pragma once
#include <optional>
#include <vector>

#include "web/JSONPromoteItem.h"
#include "web/JSONWrapper.h"

namespace VOK::CORE {

struct JSONPromoteListData {
  std::vector<JSONPromoteItem> Items;
};

// The promote-list answer; Data is none when the answer has no "Data" object.
struct JSONPromoteList : JSONWrapper {
  std::optional<JSONPromoteListData> Data;
};

}  // namespace VOK::CORE
