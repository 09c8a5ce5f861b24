#pragma once

namespace VOK::CORE {

// The request forms of the maker's web service; {i} are filled by WebUtils::Format.
class WebServiceName {
 public:
  static constexpr char APIRequireFormat[] =
      "&Partner={0}&Platform={1}&VersionCode={2}&VersionName={3}&IdentifyID={4}&DevideID={5}&Token={6}"
      "&Lang={7}&Sign={8}&Time={9}";
  static constexpr char GetAppInfo[] = "AppInfo?GameName={0}&DevName={1}";
  static constexpr char GetPromoteList[] = "PromoteList?GameName={0}&DevName={1}";
};

}  // namespace VOK::CORE
