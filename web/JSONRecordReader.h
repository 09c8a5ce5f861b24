#pragma once
#include <optional>
#include <string>

#include "web/JSONAppInfo.h"
#include "web/JSONPromoteList.h"
#include "web/WebLimits.h"

namespace VOK::CORE {

// Reads the service's answers into records, checking every member: an answer that is too
// large, is not a JSON object, or has a member of the wrong type or size gives no record and
// the reason in problem. A promoted game whose GameName is not a plain file name is left out
// (logged); the rest of the list is kept.
class JSONRecordReader {
 public:
  static constexpr std::size_t kMaxTokenLength = 256;
  static constexpr std::size_t kMaxNameLength = 128;
  static constexpr std::size_t kMaxLinkLength = 2048;
  static constexpr std::size_t kMaxDescriptionLength = 4096;

  static std::optional<JSONAppInfo> ReadAppInfo(const std::string& body, const WebLimits& limits,
                                                std::string& problem);
  static std::optional<JSONPromoteList> ReadPromoteList(const std::string& body, const WebLimits& limits,
                                                        std::string& problem);
};

}  // namespace VOK::CORE
