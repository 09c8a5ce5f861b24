/*
 * Passes each call on to a libcurl client and notes the address of each request, so that tests can
 * check what the app asked for and how often.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/http/CurlHttpClient.h"

namespace cardolia_test {

// The real libcurl client, keeping the address of every request it was given.
class RecordingHttpClient : public eng::HttpClient {
 public:
  explicit RecordingHttpClient(eng::CurlHttpClient::Options options = {}) : curl_(options) {}

  RequestId get(eng::HttpRequest request, Callback done) override {
    // Copied before the request is moved away. The address stays in the list even if the request
    // fails or is cancelled later.
    urls_.push_back(request.url);
    return curl_.get(std::move(request), std::move(done));
  }
  void cancel(RequestId id) override { curl_.cancel(id); }
  void poll() override { curl_.poll(); }
  bool reachable() const override { return curl_.reachable(); }

  const std::vector<std::string>& urls() const { return urls_; }
  // Counts addresses, not occurrences: one address holding the fragment twice adds 1.
  int countContaining(const std::string& fragment) const {
    int count = 0;
    for (const auto& url : urls_) count += url.find(fragment) != std::string::npos ? 1 : 0;
    return count;
  }

 private:
  eng::CurlHttpClient curl_;
  std::vector<std::string> urls_;
};

}  // namespace cardolia_test
