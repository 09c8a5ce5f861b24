#pragma once
#include <map>
#include <string>

namespace webservice {

// Checks the query of an AppInfo or PromoteList request: every parameter of the request form
// present, numbers where numbers belong, the partner known, and Sign equal to the MD5 of
// GameName + DevName + Platform + VersionName + DevideID + Token.
class RequestCheck {
 public:
  using Query = std::map<std::string, std::string>;
  enum Code { kOk = 1, kMissingParameter = 2, kUnknownPartner = 3, kBadSignature = 4 };

  static Code check(const Query& query, const std::string& partner, std::string& problem);
  static std::string expectedSign(const Query& query);
};

}  // namespace webservice
