/*
 * Answers whether the device has a usable network interface by walking the system's interface
 * list, at most once per kCacheFor; calls in between return the stored answer.
 */
#include "engine/http/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace eng {
namespace {

bool scanInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
    // An interface may be listed without an address; ifa_addr is then null and must not be read.
    if (entry->ifa_addr == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    const unsigned flags = entry->ifa_flags;
    up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
         !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

}  // namespace

bool NetworkReachability::anyInterfaceUp() const {
  const auto now = Clock::now();
  if (!cached_ || now - checkedAt_ >= kCacheFor) {
    up_ = scanInterfaces();
    cached_ = true;
    checkedAt_ = now;
  }
  return up_;
}

}  // namespace eng
