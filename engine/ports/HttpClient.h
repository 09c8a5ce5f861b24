#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/FileSystem.h"

namespace eng {

struct HttpRequest {
  std::string url;
  double timeoutSeconds = 10.0;
};

// status 0 means no answer (no network, time-out, refused); error then says why.
struct HttpResponse {
  int status = 0;
  Bytes body;
  std::string error;

  bool ok() const { return status >= 200 && status < 300; }
  std::string text() const { return std::string(body.begin(), body.end()); }
};

// An HTTP client that never blocks the frame: get() queues a request, poll() (called once per
// frame by the frame loop) delivers the finished ones to their callbacks on the main thread.
class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;
  virtual RequestId get(HttpRequest request, Callback done) = 0;
  // The callback of a cancelled request is never called.
  virtual void cancel(RequestId id) = 0;
  virtual void poll() = 0;
  virtual bool reachable() const = 0;
  // Requests are in flight or answers wait for poll().
  virtual bool busy() const { return false; }
  // Real seconds until poll() is next worth calling: 0 while answers wait or may come at any
  // moment, longer while transfers only wait on a slow network, kNoPoll when none run. The idle
  // frame loop sleeps at most this long.
  static constexpr double kNoPoll = 1e30;
  virtual double secondsToNextPoll() const { return busy() ? 0.0 : kNoPoll; }
};

}  // namespace eng
