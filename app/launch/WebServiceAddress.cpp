/*
 * Decides whether an address may stand in for the web service's base address, and puts it into the
 * settings of this run. check cuts the text into scheme, authority and path and gives the last two
 * to their own strict parsers, so a user name, a query or a fragment is refused simply because no
 * parser allows its characters. install changes a copy of the settings in memory and does not
 * write the file.
 */
#include "app/launch/WebServiceAddress.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "storage/AppSettings.h"

namespace app {
namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Dot-separated labels of letters, digits and inner hyphens (an IPv4 address is one of these).
bool isHostName(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t start = 0;
  // The loop also runs when start equals the size, so a trailing dot yields one last empty label:
  // "a." gives "a", then "", and is refused.
  while (start <= host.size()) {
    const std::size_t end = std::min(host.find('.', start), host.size());
    const std::string label = host.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
      if (!isAlnum(c) && c != '-') return false;
    }
    start = end + 1;
  }
  return true;
}

bool isPort(const std::string& text) {
  int port = 0;
  // from_chars stops at the first character that is not part of a number, so end must be the end
  // of the text: "80x" fails, and so does an empty text. It accepts a minus sign, which the range
  // test then refuses.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  return ec == std::errc() && end == text.data() + text.size() && port >= 1 && port <= 65535;
}

bool isAuthority(const std::string& authority) {
  std::string host = authority, port;
  // [::1] is matched first, since its own colons would otherwise be taken for the start of a port.
  // The port keeps its colon: "localhost:8080" splits into "localhost" and ":8080", while
  // "localhost:" leaves ":" and fails.
  if (authority.rfind("[::1]", 0) == 0) {
    host = "[::1]";
    port = authority.substr(host.size());
  } else if (const auto colon = authority.find(':'); colon != std::string::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon);
  }
  if (!port.empty() && (port.front() != ':' || !isPort(port.substr(1)))) return false;
  return host == "[::1]" || isHostName(host);
}

// "/" or "/seg/.../seg/": unreserved characters only, no empty, "." or ".." segment.
bool isPath(const std::string& path) {
  if (path.empty() || path.front() != '/' || path.back() != '/') return false;
  std::size_t start = 1;
  while (start < path.size()) {
    // The last character is known to be a slash, so this find succeeds; "/" alone never enters the
    // loop.
    const std::size_t end = path.find('/', start);
    const std::string segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      if (!isAlnum(c) && c != '-' && c != '.' && c != '_' && c != '~') return false;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

bool WebServiceAddress::check(const std::string& address, std::string& problem) {
  const std::size_t schemeEnd = address.find("://");
  const std::string scheme = schemeEnd == std::string::npos ? "" : address.substr(0, schemeEnd);
  const std::size_t hostStart = scheme.empty() ? 0 : schemeEnd + 3;
  const std::size_t pathStart = address.find('/', hostStart);
  // The order matters: the path is cut out only after the branch before it has made sure that
  // pathStart is a real position.
  if (address.size() > kMaxLength) {
    problem = "is longer than " + std::to_string(kMaxLength) + " characters";
  } else if (scheme != "http" && scheme != "https") {
    problem = "must start with http:// or https://";
  } else if (pathStart == std::string::npos || !isAuthority(address.substr(hostStart, pathStart - hostStart))) {
    problem = "must name a host (a host name, an IPv4 address or [::1]) and at most a port";
  } else if (!isPath(address.substr(pathStart))) {
    problem = "must end in \"/\" and have a path of plain segments, without query or fragment";
  } else {
    return true;
  }
  return false;
}

bool WebServiceAddress::install(const std::string& address) {
  const std::string path = eng::Platform::files().dataFolder() + "/settings.json";
  const auto bytes = eng::Platform::files().readFile(path);
  // Parsing without exceptions turns bad JSON into a discarded value, and a missing file becomes
  // null; neither is an object, so one test catches both.
  auto document = bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
  if (!document.is_object()) {
    eng::log("Cardolia: the web service address " + address + " is not used: " + path + " is missing or not valid");
    return false;
  }
  document["KEY_WS_API"] = address;
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Parse(document.dump(), path));
  return true;
}

}  // namespace app
