#pragma once
#include <map>
#include <vector>

#include "engine/ports/HttpClient.h"

namespace eng {

// HTTP for tests. Requests wait until the test answers them (respond / failAll), or are answered
// at the next poll from canned responses registered by URL prefix (the longest prefix wins).
class FakeHttpClient : public HttpClient {
 public:
  RequestId get(HttpRequest request, Callback done) override;
  void cancel(RequestId id) override;
  void poll() override;
  bool reachable() const override { return reachable_; }
  bool busy() const override { return !pending_.empty(); }

  void setReachable(bool reachable) { reachable_ = reachable; }
  void setCannedResponse(std::string urlPrefix, HttpResponse response);
  // Answers the oldest pending request whose URL starts with urlPrefix; false when none does.
  bool respond(const std::string& urlPrefix, const HttpResponse& response);
  void failAll(const std::string& error);

  std::vector<std::string> pendingUrls() const;
  const std::vector<std::string>& requestedUrls() const { return requested_; }

 private:
  struct Pending {
    RequestId id;
    HttpRequest request;
    Callback done;
  };
  const HttpResponse* canned(const std::string& url) const;

  bool reachable_ = true;
  RequestId lastId_ = 0;
  std::vector<Pending> pending_;
  std::vector<std::string> requested_;
  std::map<std::string, HttpResponse> canned_;
};

}  // namespace eng
