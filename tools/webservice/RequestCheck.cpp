/*
 * Validates a request query in a fixed order: presence of the parameters, number formats, partner,
 * then signature. The first failure decides both the code and the problem text, so a request with
 * several faults reports the earliest.
 */
#include "tools/webservice/RequestCheck.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "web/WebUtils.h"

namespace webservice {
namespace {

constexpr std::array<const char*, 12> kParameters = {"GameName", "DevName", "Partner", "Platform",
                                                     "VersionCode", "VersionName", "IdentifyID", "DevideID",
                                                     "Token", "Lang", "Sign", "Time"};

// A missing parameter reads as empty, which lets expectedSign work on an incomplete query too.
std::string valueOf(const RequestCheck::Query& query, const char* name) {
  const auto it = query.find(name);
  return it == query.end() ? "" : it->second;
}

// Takes one to nine digits, without sign or spaces.
bool isInteger(const std::string& text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Each side of the first point must pass isInteger: "12.5" passes, while "12.", ".5" and "1.2.3"
// fail.
bool isDecimal(const std::string& text) {
  const auto point = text.find('.');
  return point == std::string::npos ? isInteger(text)
                                    : isInteger(text.substr(0, point)) && isInteger(text.substr(point + 1));
}

}  // namespace

std::string RequestCheck::expectedSign(const Query& query) {
  // The values are joined in this order without separators, and the client must do the same.
  // GameName "a", DevName "b", Platform "1", VersionName "2", DevideID "c" and an empty Token give
  // the MD5 of "ab12c".
  return VOK::CORE::WebUtils::MD5String(valueOf(query, "GameName") + valueOf(query, "DevName") +
                                        valueOf(query, "Platform") + valueOf(query, "VersionName") +
                                        valueOf(query, "DevideID") + valueOf(query, "Token"));
}

RequestCheck::Code RequestCheck::check(const Query& query, const std::string& partner, std::string& problem) {
  for (const char* name : kParameters) {
    // Tests presence alone, so a parameter such as Token may be empty.
    if (query.count(name) == 0) {
      problem = std::string("the parameter ") + name + " is missing";
      return kMissingParameter;
    }
  }
  for (const char* name : {"Platform", "VersionCode", "VersionName"}) {
    if (!isInteger(valueOf(query, name))) {
      problem = std::string("the parameter ") + name + " is not a number";
      return kMissingParameter;
    }
  }
  if (!isDecimal(valueOf(query, "Time"))) {
    problem = "the parameter Time is not a number";
    return kMissingParameter;
  }
  if (valueOf(query, "Partner") != partner) {
    problem = "unknown partner";
    return kUnknownPartner;
  }
  if (valueOf(query, "Sign") != expectedSign(query)) {
    problem = "the signature does not match";
    return kBadSignature;
  }
  return kOk;
}

}  // namespace webservice
