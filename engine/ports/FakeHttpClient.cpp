/*
 * Answers HTTP requests from memory. get() queues a request, which leaves the queue through
 * cancel(), respond(), failAll() or a poll() that finds a canned response or an unreachable
 * network. The answering methods take requests out of the queue before they run callbacks, so a
 * callback may call get() again; poll() and failAll() leave such new requests for a later call.
 */
#include "engine/ports/FakeHttpClient.h"

#include <algorithm>

namespace eng {

HttpClient::RequestId FakeHttpClient::get(HttpRequest request, Callback done) {
  // Recorded before the next line moves the request away; a later cancel() does not remove it from
  // this list.
  requested_.push_back(request.url);
  pending_.push_back({++lastId_, std::move(request), std::move(done)});
  return lastId_;
}

void FakeHttpClient::cancel(RequestId id) {
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.id == id; }),
                 pending_.end());
}

void FakeHttpClient::setCannedResponse(std::string urlPrefix, HttpResponse response) {
  canned_[std::move(urlPrefix)] = std::move(response);
}

const HttpResponse* FakeHttpClient::canned(const std::string& url) const {
  const HttpResponse* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& [prefix, response] : canned_) {
    // For "shop/items/3", the prefix "shop/items" (10) beats "shop" (4). The null test lets an
    // empty prefix, of length 0, serve as a catch-all.
    if (url.rfind(prefix, 0) == 0 && (best == nullptr || prefix.size() > bestLength)) {
      best = &response;
      bestLength = prefix.size();
    }
  }
  return best;
}

void FakeHttpClient::poll() {
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!reachable_ || canned(it->request.url)) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) {
    HttpResponse offline{0, {}, "network unreachable"};
    // Looked up again at delivery, so a callback that changes reachability affects the rest of the
    // batch; a request without a match then gets the offline answer.
    const HttpResponse* answer = reachable_ ? canned(p.request.url) : &offline;
    if (p.done) p.done(answer ? *answer : offline);
  }
}

bool FakeHttpClient::respond(const std::string& urlPrefix, const HttpResponse& response) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const Pending& p) { return p.request.url.rfind(urlPrefix, 0) == 0; });
  if (it == pending_.end()) return false;
  Pending p = std::move(*it);
  pending_.erase(it);
  if (p.done) p.done(response);
  return true;
}

void FakeHttpClient::failAll(const std::string& error) {
  std::vector<Pending> all = std::move(pending_);
  pending_.clear();
  for (auto& p : all) {
    if (p.done) p.done(HttpResponse{0, {}, error});
  }
}

std::vector<std::string> FakeHttpClient::pendingUrls() const {
  std::vector<std::string> urls;
  for (const auto& p : pending_) urls.push_back(p.request.url);
  return urls;
}

}  // namespace eng
