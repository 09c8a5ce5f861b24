// cardolia-webservice: the reference web service, for ./run and manual testing.
//   cardolia-webservice [--port N] [--bind 127.0.0.1] [--data DIR] [--partner ID] [--settings FILE]
// Port 0 takes a free port. The first line printed is the service's base address.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tools/webservice/WebServiceServer.h"

namespace {

// Shared by the signal handler and main: the handler only sets it, and main does the real shutdown
// outside signal context.
std::atomic<bool> stopRequested{false};

void onSignal(int) { stopRequested = true; }

// A file that does not open, malformed text, a document that is not an object and a missing or
// non-string member all give "", so main has a single case to test.
std::string partnerFromSettings(const std::string& path) {
  std::ifstream in(path);
  if (!in) return "";
  // The false turns parse exceptions off; malformed text then gives a discarded value instead of a
  // throw.
  const auto document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return "";
  const auto it = document.find("KEY_WS_PARTNER");
  return it != document.end() && it->is_string() ? it->get<std::string>() : "";
}

int usage(const std::string& problem) {
  std::cerr << "cardolia-webservice: " << problem << "\n"
            << "usage: cardolia-webservice [--port N] [--bind 127.0.0.1] [--data DIR] [--partner ID]"
               " [--settings FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  webservice::ServiceOptions options;
  std::string settings = "data/settings.json";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value. The test also keeps the ++i below inside argv: for "--port 0", i
    // goes from 1 to 2 here and the loop moves on to 3.
    if (i + 1 >= argc) return usage("missing value after " + arg);
    const std::string value = argv[++i];
    if (arg == "--port") {
      try {
        options.port = std::stoi(value);
      } catch (const std::exception&) {
        return usage("--port needs a number");
      }
    } else if (arg == "--bind") {
      options.bind = value;
    } else if (arg == "--data") {
      options.dataDir = value;
    } else if (arg == "--partner") {
      options.partner = value;
    } else if (arg == "--settings") {
      settings = value;
    } else {
      return usage("unknown option " + arg);
    }
  }
  if (options.bind != "127.0.0.1") return usage("--bind accepts 127.0.0.1 only");
  if (options.port < 0 || options.port > 65535) return usage("--port must lie in 0..65535");
  // Runs after the loop, so --settings works in any position; an identifier already set wins over
  // the settings file.
  if (options.partner.empty()) options.partner = partnerFromSettings(settings);
  if (options.partner.empty()) return usage("no partner identifier (--partner, or KEY_WS_PARTNER in " + settings + ")");

  // Installed before start(), so a signal during start-up is kept in the flag and ends the wait
  // loop at its first test.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  webservice::WebServiceServer server(options);
  if (!server.start()) {
    std::cerr << "cardolia-webservice: " << server.error() << "\n";
    return 1;
  }
  // std::endl flushes, so a script reading through a pipe gets the address while the service keeps
  // running.
  std::cout << server.baseAddress() << std::endl;
  while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  server.stop();
  return 0;
}
