#pragma once
#include <string>

namespace webservice {

// How the reference web service runs. It listens on loopback only; port 0 takes a free port.
struct ServiceOptions {
  std::string bind = "127.0.0.1";
  int port = 8787;
  // Holds the promote catalogue (promote.json) and its pictures; made with the six default
  // games when it has no catalogue.
  std::string dataDir = "webservice-data";
  // The partner identifier the requests must carry.
  std::string partner;
};

}  // namespace webservice
