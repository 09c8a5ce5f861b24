#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/webservice/PromotedGame.h"
#include "tools/webservice/ServiceOptions.h"
#include "tools/webservice/SessionTokens.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace webservice {

// The reference web service: answers GET <base>/AppInfo and <base>/PromoteList in the client's
// request forms (checked and signed) and serves the promoted games' pictures under
// <base>/promote/, where <base> is http://127.0.0.1:<port>/dmob/. Runs on its own threads.
class WebServiceServer {
 public:
  explicit WebServiceServer(ServiceOptions options);
  ~WebServiceServer();
  WebServiceServer(const WebServiceServer&) = delete;
  WebServiceServer& operator=(const WebServiceServer&) = delete;

  // How long a connection may stay silent, before its first request too: a client that sends
  // only when its frame loop polls can leave a long frame between connecting and asking.
  static constexpr int kIdleSeconds = 30;

  // Loads the catalogue, binds and starts serving; false with error() when it cannot.
  bool start();
  // Waits for the connections still open to close (at most kIdleSeconds).
  void stop();

  int port() const { return port_; }
  std::string baseAddress() const;
  const std::string& error() const { return error_; }
  SessionTokens& sessions() { return sessions_; }

  // Requests answered so far, per kind.
  int appInfoCount() const { return appInfoCount_; }
  int promoteListCount() const { return promoteListCount_; }
  int pictureCount() const { return pictureCount_; }
  // The games of the catalogue.
  std::size_t gameCount() const { return games_.size(); }

 private:
  void addRoutes();
  bool loadPictures();
  void answerAppInfo(const httplib::Request& request, httplib::Response& response);
  void answerPromoteList(const httplib::Request& request, httplib::Response& response);
  void answerPicture(const httplib::Request& request, httplib::Response& response);
  bool refused(const httplib::Request& request, httplib::Response& response);

  ServiceOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string error_;
  std::vector<PromotedGame> games_;
  std::map<std::string, std::string> pictures_;
  SessionTokens sessions_;
  std::atomic<int> appInfoCount_{0}, promoteListCount_{0}, pictureCount_{0};
};

}  // namespace webservice
