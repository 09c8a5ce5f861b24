/*
 * Runs HTTP GET requests on curl's multi interface without a thread of its own; progress is made
 * only when poll() is called. get() puts a transfer into transfers_, poll() lets curl work and
 * moves completed ones into finished_, and then the callbacks run from there. Requests that fail
 * at the start take the same way through finished_, so a callback is not run from inside get().
 * secondsToNextPoll() tells the caller how long it may wait between polls.
 */
#include "engine/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace eng {
namespace {

void initCurlOnce() {
  // curl_global_init must run before other curl use, and call_once holds it to a single run
  // however many clients are made.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long milliseconds(double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); }

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// State of one running request. curl keeps raw pointers to this object and its error buffer, so it
// lives behind a unique_ptr and its address stays the same when the map changes.
struct CurlHttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  Bytes body;
  std::size_t limit = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  Callback done;

  // Body bytes as they arrive; answering less than given makes curl abort the transfer.
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 1000 and 900 bytes held, a block of 100 is taken and one of 101 refused. The
    // flag lets finish() tell this abort from other write errors.
    if (transfer->body.size() + bytes > transfer->limit) {
      transfer->tooLarge = true;
      return 0;
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
  }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {
  initCurlOnce();
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Easy handles leave the multi handle before either is cleaned up, as curl requires. Callbacks
  // of open requests are dropped without being called.
  for (auto& [id, transfer] : transfers_) {
    curl_multi_remove_handle(multiOf(multi_), transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  if (multi_) curl_multi_cleanup(multiOf(multi_));
}

HttpClient::RequestId CurlHttpClient::get(HttpRequest request, Callback done) {
  const RequestId id = ++lastId_;
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->limit = options_.maxBodyBytes;
  transfer->done = std::move(done);
  transfer->easy = multi_ ? curl_easy_init() : nullptr;
  // Status 0 with an error text marks a request that got no answer. The id is still valid, so the
  // caller can cancel it before the next poll.
  if (transfer->easy == nullptr || request.url.empty()) {
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    finished_[id] = Finished{HttpResponse{0, {}, request.url.empty() ? "empty address" : "curl unavailable"},
                             std::move(transfer->done)};
    return id;
  }
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
  // Keeps curl from using signals for timeouts, which would be unsafe in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, options_.userAgent.c_str());
  // Connecting may not take longer than the whole request: a connect limit of 10 s and a request
  // timeout of 3 s give 3 s. A request timeout of 0 or less sets no total limit.
  const double connectSeconds = request.timeoutSeconds > 0
                                    ? std::min(options_.connectTimeoutSeconds, request.timeoutSeconds)
                                    : options_.connectTimeoutSeconds;
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(connectSeconds));
  if (request.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutSeconds));
  // Refuses a body whose announced size is too large; onBody catches one that grows past the limit
  // unannounced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(multiOf(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    finished_[id] = Finished{HttpResponse{0, {}, "curl refused the transfer"}, std::move(transfer->done)};
    return id;
  }
  transfers_[id] = std::move(transfer);
  // Starts the eager polling period anew.
  lastActivity_ = now();
  return id;
}

void CurlHttpClient::cancel(RequestId id) {
  // The id may be waiting for delivery or still running, so both maps are tried. An unknown id
  // does nothing, and the callback of a cancelled request is not called.
  finished_.erase(id);
  const auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(multiOf(multi_), it->second->easy);
  curl_easy_cleanup(it->second->easy);
  transfers_.erase(it);
}

void CurlHttpClient::poll() {
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);
    // Completed transfers are taken out before notice() adds up the bodies of those still running.
    collectFinished();
    notice();
  }
  deliverFinished();
}

void CurlHttpClient::notice() {
  std::size_t received = 0;
  for (const auto& [id, transfer] : transfers_) received += transfer->body.size();
  // Any change of the sum counts as activity, including a drop because a transfer has left the
  // map.
  if (received != received_) lastActivity_ = now();
  received_ = received;
}

double CurlHttpClient::now() const {
  if (options_.now) return options_.now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CurlHttpClient::secondsToNextPoll() const {
  // Waiting callbacks come first, then eager polling while data has moved recently. After that the
  // slow interval applies, cut short by curl's own timer: 0.25 s against 40 ms gives 0.04 s. A
  // curl value of -1 means that no timer is set.
  if (!finished_.empty()) return 0.0;
  if (transfers_.empty()) return kNoPoll;
  const double quiet = now() - lastActivity_;
  if (quiet < options_.eagerSeconds) return 0.0;
  double wait = options_.slowPollSeconds;
  long curlMs = -1;
  if (multi_ && curl_multi_timeout(multiOf(multi_), &curlMs) == CURLM_OK && curlMs >= 0) {
    wait = std::min(wait, curlMs / 1000.0);
  }
  return wait;
}

void CurlHttpClient::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result code is passed by value because finish() removes the handle, after which curl's
    // message may no longer be read.
    if (transfer) finish(*transfer, message->data.result);
  }
}

void CurlHttpClient::finish(Transfer& transfer, int curlCode) {
  HttpResponse response;
  if (curlCode == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(transfer.body);
  } else if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
    response.error = "body larger than " + std::to_string(transfer.limit) + " bytes";
  } else {
    // The buffer holds curl's detailed text when there is one; otherwise the general text for the
    // code is used.
    response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
  // Any completed HTTP exchange counts, so a 404 also shows that the network works.
  lastAnswered_ = curlCode == CURLE_OK;
  // Copied out because erasing the map entry below destroys the transfer that the reference points
  // to.
  const RequestId id = transfer.id;
  curl_multi_remove_handle(multiOf(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  finished_[id] = Finished{std::move(response), std::move(transfer.done)};
  transfers_.erase(id);
  lastActivity_ = now();
}

void CurlHttpClient::deliverFinished() {
  // The ids are fixed before any callback runs. A request that a callback starts and that fails at
  // once therefore waits for the next poll instead of prolonging this loop.
  std::vector<RequestId> due;
  for (const auto& entry : finished_) due.push_back(entry.first);
  for (const RequestId id : due) {
    const auto it = finished_.find(id);
    if (it == finished_.end()) continue;  // cancelled by an earlier callback
    // Moved out and erased before the call, so the callback may use get() or cancel() without
    // disturbing an entry in use.
    Finished finished = std::move(it->second);
    finished_.erase(it);
    if (finished.done) finished.done(finished.response);
  }
}

// The network interfaces are asked only when the last finished transfer did not succeed.
bool CurlHttpClient::reachable() const { return lastAnswered_ || interfaces_.anyInterfaceUp(); }

}  // namespace eng
