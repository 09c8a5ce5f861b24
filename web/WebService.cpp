/*
 * Carries out the exchange with the web service. The app-info answer supplies the session token,
 * and only then is the promote list requested, since its signature and the check of its answer use
 * that token. An accepted list fills PromoteDic; missing pictures then come from the cache or are
 * downloaded, and each usable download is announced by onResourcePromoteReady. Requests go through
 * Fetch(), which records their ids so that the destructor can cancel them.
 */
#include "web/WebService.h"

#include <charconv>
#include <optional>
#include <chrono>

#include "engine/platform/Log.h"
#include "web/JSONRecordReader.h"
#include "web/PromoteCache.h"
#include "web/WebConfig.h"
#include "web/WebPicture.h"
#include "web/WebServiceName.h"
#include "web/WebUtils.h"

namespace VOK::CORE {
namespace {

// A variable that was not given counts as empty in the signature.
std::string VarAt(const std::vector<std::string>& vars, std::size_t index) {
  return index < vars.size() ? vars[index] : std::string();
}

std::vector<std::string> Encoded(std::vector<std::string> values) {
  for (auto& value : values) value = WebUtils::UrlEncode(value);
  return values;
}

// Why an answer that arrived is not usable as such; empty for a 2xx answer.
std::string StatusProblem(const eng::HttpResponse& response) {
  return response.ok() ? "" : "HTTP status " + std::to_string(response.status);
}

std::string Accepted(const JSONWrapper& answer, bool hasData) {
  if (answer.Result != 1 || answer.Code != 1) {
    return "Result " + std::to_string(answer.Result) + ", Code " + std::to_string(answer.Code);
  }
  return hasData ? "" : "the answer has no Data";
}

// The record of an answer that arrived, when it is a 2xx answer that reads and is accepted;
// otherwise none, with the reason in problem.
template <class Record, class Reader>
std::optional<Record> ReadAnswer(const eng::HttpResponse& response, Reader read, const WebLimits& limits,
                                 std::string& problem) {
  problem = StatusProblem(response);
  std::optional<Record> record;
  // Each stage runs only if the one before left a result: status, reading, acceptance. A 2xx
  // answer with Result 1 and Code 2 is read but refused as "Result 1, Code 2".
  if (problem.empty()) record = read(response.text(), limits, problem);
  if (record) problem = Accepted(*record, record->Data.has_value());
  return problem.empty() ? record : std::nullopt;
}

}  // namespace

WebService::WebService(WebPorts ports) : _ports(std::move(ports)) {
  // Without a clock from outside, time counts from the construction of this client, on a steady
  // clock that changes of the system time do not affect.
  if (!_ports.secondsSinceStart) {
    const auto start = std::chrono::steady_clock::now();
    _ports.secondsSinceStart = [start] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
  }
}

WebService::~WebService() {
  if (_ports.http == nullptr) return;
  // The pending callbacks hold this object's pointer, so an answer delivered after destruction
  // would reach a dead object.
  for (const auto id : _requests) _ports.http->cancel(id);
}

void WebService::Initialize() {
  WebConfig::Instance().InitPhoneInfos(_ports.platform);
  onInitializedDone.raise();
}

void WebService::GetAppInfo(WSCallback callback, const std::string& gameName, const std::string& dev) {
  Request(WebServiceName::GetAppInfo, gameName, dev, std::move(callback), &WebService::AppInfoAnswered);
}

void WebService::GetPromoteList(WSCallback callback, const std::string& gameName, const std::string& dev) {
  Request(WebServiceName::GetPromoteList, gameName, dev, std::move(callback), &WebService::PromoteListAnswered);
}

void WebService::Request(const std::string& apiName, const std::string& gameName, const std::string& dev,
                         WSCallback callback, Answered answered) {
  Fetch(createRequestLink(apiName, {gameName, dev}), _ports.limits.requestTimeoutSeconds,
        [this, callback = std::move(callback), answered](const eng::HttpResponse& response) {
          (this->*answered)(response, callback);
        });
}

void WebService::Fetch(const std::string& url, double timeoutSeconds,
                       std::function<void(const eng::HttpResponse&)> done) {
  if (_ports.http == nullptr) {
    eng::log("WebService: no HTTP client; the request is not sent");
    // Status 0 is what NoAnswer() and PictureAnswered() take as a missing answer, so this case
    // follows the path of a network failure. The callback runs before Fetch() returns.
    done(eng::HttpResponse{0, {}, "no HTTP client"});
    return;
  }
  // The callback is built before get() has returned the id, so both share this slot. This counts
  // on the answer being delivered after get() has returned.
  auto id = std::make_shared<eng::HttpClient::RequestId>(0);
  *id = _ports.http->get(eng::HttpRequest{url, timeoutSeconds},
                         [this, id, done = std::move(done)](const eng::HttpResponse& response) {
                           // Removed before done() runs, since done() may send the next request
                           // and this one is finished.
                           _requests.erase(*id);
                           done(response);
                         });
  _requests.insert(*id);
}

std::string WebService::createRequestLink(const std::string& apiName, const std::vector<std::string>& vars) const {
  // The signature is made from the plain values, while createAPIName() puts the URL-encoded ones
  // into the link.
  return WebUtils::Format("{0}{1}{2}", {WebConfig::Instance().WsAPI(), createAPIName(apiName, vars),
                                        createAPIRequire(createSign(vars))});
}

std::string WebService::createAPIName(const std::string& format, const std::vector<std::string>& vars) const {
  return WebUtils::Format(format, Encoded(vars));
}

std::string WebService::createSign(const std::vector<std::string>& vars) const {
  const auto& config = WebConfig::Instance();
  // The parts are joined without separators in a fixed order: "game" and "dev" with platform 0 and
  // game version 1 start as "gamedev01", followed by the device id and the token.
  return WebUtils::MD5String(VarAt(vars, 0) + VarAt(vars, 1) + std::to_string(config.Platform()) +
                             std::to_string(config.VersionGame()) + config.DevideID() + _token);
}

std::string WebService::createAPIRequire(const std::string& sign) const {
  const auto& config = WebConfig::Instance();
  // The order of this list has to match the placeholders of the format.
  return WebUtils::Format(WebServiceName::APIRequireFormat,
                          Encoded({config.Partner(), std::to_string(config.Platform()),
                                   std::to_string(config.VersionCode()), std::to_string(config.VersionGame()),
                                   config.BuildID(), config.DevideID(), _token, config.Lang(), sign,
                                   SecondsSinceStart()}));
}

std::string WebService::SecondsSinceStart() const {
  char text[32];
  // Three decimals with a point in any locale: 12.5 becomes "12.500". The buffer is not
  // null-terminated, hence the end pointer; a value too long for it gives an empty string.
  const auto end = std::to_chars(text, text + sizeof text, _ports.secondsSinceStart(), std::chars_format::fixed, 3);
  return std::string(text, end.ec == std::errc() ? end.ptr : text);
}

void WebService::AppInfoAnswered(const eng::HttpResponse& response, const WSCallback& callback) {
  if (NoAnswer(response, "AppInfo", callback)) return;
  std::string problem;
  const auto info = ReadAnswer<JSONAppInfo>(response, &JSONRecordReader::ReadAppInfo, _ports.limits, problem);
  if (!info) {
    eng::log("WebService: AppInfo answer refused: " + problem);
    onAppInfoFail.raise();
    callback(response.text(), false, kRejected);
    return;
  }
  // Stored before the promote list is requested, because createSign() reads it for that link and
  // PromoteListAnswered() compares the answer with it.
  _token = info->Token;
  callback(response.text(), true, info->Code);
  GetPromoteList([this](const std::string& result, bool success, int code) { onPromoteList(result, success, code); },
                 info->GameName, info->DevName);
}

void WebService::PromoteListAnswered(const eng::HttpResponse& response, const WSCallback& callback) {
  if (NoAnswer(response, "PromoteList", callback)) return;
  std::string problem;
  auto list = ReadAnswer<JSONPromoteList>(response, &JSONRecordReader::ReadPromoteList, _ports.limits, problem);
  // A list that carries another token is refused like an unreadable one, and the games already in
  // PromoteDic stay.
  if (list && list->Token != _token) {
    problem = "the token differs from the session's";
    list.reset();
  }
  if (!list) {
    eng::log("WebService: PromoteList answer refused: " + problem);
    callback(response.text(), false, kRejected);
    return;
  }
  auto& promoted = WebConfig::Instance().PromoteDic;
  promoted.clear();
  // std::move only casts, so the key is copied into the map before the assignment takes the item's
  // contents. Of two items with the same GameName, the later one wins.
  for (auto& item : list->Data->Items) promoted[item.GameName] = std::move(item);
  callback(response.text(), true, list->Code);
}

bool WebService::NoAnswer(const eng::HttpResponse& response, const char* what, const WSCallback& callback) const {
  // A result of true means the callback has already been called, so the caller must return without
  // calling it again.
  if (response.status != 0) return false;
  eng::log(std::string("WebService: ") + what + " got no answer: " + response.error);
  callback("", false, kNetworkFailure);
  return true;
}

void WebService::onAppInfo(const std::string& result, bool success, int code) {
  // AppInfoAnswered() has already raised onAppInfoFail for a refused answer. A request without any
  // answer does go on to raise onAppInfoDone.
  if (code == kRejected) return;
  onAppInfoDone.raise();
}

void WebService::onPromoteList(const std::string& result, bool success, int code) {
  if (success) onLoadConfigPromoteListDone.raise();
  // Each missing picture is asked for once: a second request for the same game could fail after
  // the first succeeded and so take back a picture that had arrived.
  for (auto& [name, item] : WebConfig::Instance().PromoteDic) {
    if (item.ImageData) continue;
    // The cache is tried first; a picture found there needs no download and raises no ready event.
    item.ImageData = PromoteCache::Load(name);
    if (item.ImageData || !_picturesInFlight.insert(name).second) continue;
    // For a refused address the callback runs inside this loop. It changes the record but does not
    // add or remove map entries, so the iteration stays valid.
    DownloadImage(
        [this](Picture picture, bool ok, const std::string& tag) {
          _picturesInFlight.erase(tag);
          onDownloadImageDone(picture, ok, tag);
        },
        item.LinkImage, name);
  }
}

void WebService::DownloadImage(WSDownloadCallback callback, const std::string& url, const std::string& tag) {
  if (!WebUtils::IsWebAddress(url)) {
    eng::log("WebService: the picture address of \"" + WebUtils::Printable(tag) + "\" is not an http(s) address");
    callback(nullptr, false, tag);
    return;
  }
  // The tag is captured by value, because the map entry it refers to may be gone when the answer
  // arrives.
  Fetch(url, _ports.limits.pictureTimeoutSeconds,
        [this, callback = std::move(callback), tag](const eng::HttpResponse& response) {
          PictureAnswered(response, callback, tag);
        });
}

void WebService::PictureAnswered(const eng::HttpResponse& response, const WSDownloadCallback& callback,
                                 const std::string& tag) {
  // Without an answer the reason comes from the transport; otherwise only a 2xx status lets the
  // body reach the decoder.
  std::string problem = response.status == 0 ? response.error : StatusProblem(response);
  Picture picture;
  if (problem.empty()) picture = WebPicture::Decode(response.body, _ports.limits, "picture of " + tag, problem);
  if (!picture) {
    eng::log("WebService: the picture of \"" + tag + "\" is not available: " + problem);
    callback(nullptr, false, tag);
    return;
  }
  callback(picture, true, tag);
}

void WebService::onDownloadImageDone(Picture text, bool success, const std::string& tag) {
  auto& promoted = WebConfig::Instance().PromoteDic;
  const auto it = promoted.find(tag);
  // The list may have been replaced during the download; a picture for a game no longer in it is
  // neither cached nor announced.
  if (it == promoted.end()) return;
  if (!success || !text) {
    it->second.ImageData = nullptr;
    return;
  }
  // Set before the event is raised, since a handler such as SOLShowGameOther::OnCallBack() reads
  // the picture from PromoteDic. A failed save is only logged, and the picture stays usable in
  // memory.
  it->second.ImageData = text;
  if (!PromoteCache::Save(tag, *text)) eng::log("WebService: the picture of \"" + tag + "\" was not cached");
  onResourcePromoteReady.raise(tag);
}

}  // namespace VOK::CORE
