#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/http/NetworkReachability.h"
#include "engine/ports/HttpClient.h"

namespace eng {

// HttpClient over one libcurl multi handle. get() only queues the transfer; poll() advances all
// transfers without waiting and delivers the finished ones on the calling (main) thread. Only
// http and https are spoken, also on redirects. A transfer ends with status 0 when it fails:
// no connection, its time-out passed, or its body grew beyond the client's size limit.
class CurlHttpClient : public HttpClient {
 public:
  struct Options {
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    double connectTimeoutSeconds = 5.0;
    int maxRedirects = 3;
    std::string userAgent = "Cardolia";
    // After a request starts or data last arrived, poll() is wanted every frame for this long;
    // past it, every slowPollSeconds (or sooner when curl's own timers are due).
    double eagerSeconds = 0.5;
    double slowPollSeconds = 0.05;
    // Real seconds on a steady clock; the system's when empty.
    std::function<double()> now;
  };

  CurlHttpClient();
  explicit CurlHttpClient(Options options);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId get(HttpRequest request, Callback done) override;
  void cancel(RequestId id) override;
  void poll() override;
  // A network interface other than loopback is up, or the last finished transfer got an answer.
  bool reachable() const override;
  bool busy() const override { return pendingCount() > 0; }
  double secondsToNextPoll() const override;

  std::size_t pendingCount() const { return transfers_.size() + finished_.size(); }

 private:
  struct Transfer;
  struct Finished {
    HttpResponse response;
    Callback done;
  };

  void collectFinished();
  void finish(Transfer& transfer, int curlCode);
  void deliverFinished();
  double now() const;
  // Notes data that arrived since the last poll.
  void notice();

  Options options_;
  void* multi_ = nullptr;
  RequestId lastId_ = 0;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  std::map<RequestId, Finished> finished_;
  bool lastAnswered_ = false;
  double lastActivity_ = 0.0;     // when a request started or data last arrived
  std::size_t received_ = 0;      // body bytes of the transfers in flight, at the last poll
  NetworkReachability interfaces_;
};

}  // namespace eng
