#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Image.h"
#include "engine/scene/Component.h"
#include "web/WebPorts.h"

namespace VOK::CORE {

// The client of the maker's web service: builds and signs the requests, reads the answers,
// keeps the session token, and fills the promoted games' pictures from the cache or by download.
// Requests run on the HTTP port; their callbacks and the events run when the port is polled.
// Failures reach the caller only as callback codes: the service's Code on success,
// kNetworkFailure when no answer came, kRejected when the answer was refused. A controller, so
// that the app's client lives on a scene object; it works the same unattached.
class WebService : public eng::Component {
 public:
  using WSCallback = std::function<void(const std::string& result, bool success, int code)>;
  using Picture = std::shared_ptr<const eng::Image>;
  using WSDownloadCallback = std::function<void(Picture picture, bool success, const std::string& tag)>;

  static constexpr int kNetworkFailure = -1;
  static constexpr int kRejected = -2;

  // Set when the client's scene object is gone at the end of the run; the singleton then
  // gives no client.
  static inline bool applicationIsQuitting = false;

  explicit WebService(WebPorts ports);
  virtual ~WebService();  // requests still running are cancelled
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  void Initialize();
  void GetAppInfo(WSCallback callback, const std::string& gameName, const std::string& dev);
  void GetPromoteList(WSCallback callback, const std::string& gameName, const std::string& dev);

  std::string createRequestLink(const std::string& apiName, const std::vector<std::string>& vars) const;
  std::string createAPIName(const std::string& format, const std::vector<std::string>& vars) const;
  std::string createSign(const std::vector<std::string>& vars) const;
  std::string createAPIRequire(const std::string& sign) const;

  void onAppInfo(const std::string& result, bool success, int code);
  void onPromoteList(const std::string& result, bool success, int code);
  void DownloadImage(WSDownloadCallback callback, const std::string& url, const std::string& tag);
  void onDownloadImageDone(Picture text, bool success, const std::string& tag);

  const std::string& Token() const { return _token; }
  // Requests started and not yet answered.
  std::size_t RequestsInFlight() const { return _requests.size(); }

  eng::Event<> onInitializedDone;
  eng::Event<> onAppInfoFail;
  eng::Event<> onAppInfoDone;
  eng::Event<> onLoadConfigPromoteListDone;
  eng::Event<std::string> onResourcePromoteReady;

 private:
  using Answered = void (WebService::*)(const eng::HttpResponse&, const WSCallback&);

  void Fetch(const std::string& url, double timeoutSeconds, std::function<void(const eng::HttpResponse&)> done);
  void Request(const std::string& apiName, const std::string& gameName, const std::string& dev,
               WSCallback callback, Answered answered);
  void AppInfoAnswered(const eng::HttpResponse& response, const WSCallback& callback);
  void PromoteListAnswered(const eng::HttpResponse& response, const WSCallback& callback);
  // Logs and reports a request that got no answer at all; false when an answer came.
  bool NoAnswer(const eng::HttpResponse& response, const char* what, const WSCallback& callback) const;
  void PictureAnswered(const eng::HttpResponse& response, const WSDownloadCallback& callback, const std::string& tag);
  std::string SecondsSinceStart() const;

  WebPorts _ports;
  std::string _token;
  std::set<eng::HttpClient::RequestId> _requests;
  std::set<std::string> _picturesInFlight;
};

}  // namespace VOK::CORE
