#pragma once
#include <string>

namespace VOK::CORE {

// The members every answer of the web service carries; absent members keep these defaults.
struct JSONWrapper {
  int Result = 0;
  int Code = 0;
  std::string Token;
  std::string GameName;
  std::string DevName;
};

}  // namespace VOK::CORE
