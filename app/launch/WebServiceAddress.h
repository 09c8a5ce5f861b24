#pragma once
#include <string>

namespace app {

// The --web-service address: the base address of the maker's web service for this run, in place
// of the settings' KEY_WS_API. Only a plain http(s) address is taken: a host name, an IPv4
// address or [::1], an optional port, and a path of plain segments ending in "/" (no user, query
// or fragment), so a command line cannot steer requests anywhere unusual.
class WebServiceAddress {
 public:
  static constexpr std::size_t kMaxLength = 200;

  // True when address is acceptable; otherwise false with the reason in problem.
  static bool check(const std::string& address, std::string& problem);
  // Installs the settings of the data folder with KEY_WS_API replaced by address. False, with a
  // log line, when the settings file cannot be read (the settings then load as usual).
  static bool install(const std::string& address);
};

}  // namespace app
