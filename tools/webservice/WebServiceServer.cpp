/*
 * Serves the app information, the promoted games and their pictures over HTTP from a background
 * thread. start loads the catalogue and pictures before that thread exists, and the handlers then
 * just read them. The two JSON routes pass through refused first and share the session tokens,
 * while pictures are answered from memory without a request check.
 */
#include "tools/webservice/WebServiceServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/webservice/PromoteCatalogue.h"
#include "tools/webservice/RequestCheck.h"

namespace webservice {
namespace {

using Json = nlohmann::json;
constexpr char kJsonType[] = "application/json";

RequestCheck::Query queryOf(const httplib::Request& request) {
  RequestCheck::Query query;
  for (const auto& [name, value] : request.params) query.emplace(name, value);  // the first value counts
  return query;
}

// Builds the common part of a successful answer, repeating the caller's names; the handlers add
// Data to it.
Json answer(int code, const std::string& token, const httplib::Request& request) {
  return Json{{"Result", 1},
              {"Code", code},
              {"Token", token},
              {"GameName", request.get_param_value("GameName")},
              {"DevName", request.get_param_value("DevName")}};
}

Json itemsOf(const std::vector<PromotedGame>& games, const std::string& pictureBase) {
  Json items = Json::array();
  for (const auto& game : games) {
    // A game's own LinkImage goes out unchanged; otherwise the link is the picture base followed
    // by the file name.
    items.push_back({{"GameName", game.gameName},
                     {"LinkImage", game.linkImage.empty() ? pictureBase + game.picture : game.linkImage},
                     {"LinkAndroid", game.linkAndroid},
                     {"Description", game.description}});
  }
  return items;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

WebServiceServer::WebServiceServer(ServiceOptions options) : options_(std::move(options)) {}

WebServiceServer::~WebServiceServer() { stop(); }

std::string WebServiceServer::baseAddress() const {
  return "http://" + options_.bind + ":" + std::to_string(port_) + "/dmob/";
}

bool WebServiceServer::start() {
  // The text is compared exactly, so "localhost" is refused as well.
  if (options_.bind != "127.0.0.1") {
    error_ = "the service only listens on 127.0.0.1";
    return false;
  }
  auto games = PromoteCatalogue::load(options_.dataDir, error_);
  if (!games) return false;
  games_ = std::move(*games);
  if (!loadPictures()) return false;
  server_ = std::make_unique<httplib::Server>();
  server_->set_keep_alive_timeout(kIdleSeconds);
  server_->set_payload_max_length(64 * 1024);
  addRoutes();
  // Binding happens here rather than in the thread so that a busy port can be reported by start.
  // For port 0 the system's choice is stored, because baseAddress needs the real port for the
  // picture links.
  port_ = options_.port == 0 ? server_->bind_to_any_port(options_.bind)
                             : (server_->bind_to_port(options_.bind, options_.port) ? options_.port : -1);
  if (port_ <= 0) {
    error_ = "cannot listen on " + options_.bind + ":" + std::to_string(options_.port);
    // Without a server, a later stop() has nothing to do; the thread hasn't been started yet.
    server_.reset();
    return false;
  }
  // The thread holds a plain pointer to the server, so the server must not be released before the
  // thread is joined. The wait below lasts at most 500 steps of 10 ms, about five seconds.
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
  // stop() only reaches a server that is running, so wait until it does.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return true;
}

void WebServiceServer::stop() {
  // Makes repeated calls harmless, including the destructor's call after an explicit stop.
  if (!server_) return;
  server_->stop();
  // Joining comes before the reset because the thread is still inside listen_after_bind until the
  // server has stopped.
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

bool WebServiceServer::loadPictures() {
  for (const auto& game : games_) {
    // Games with a LinkImage need no file, and a picture shared by several games is read once.
    // Later changes to the files aren't noticed while the service runs.
    if (!game.linkImage.empty() || pictures_.count(game.picture)) continue;
    auto bytes = readFile(std::filesystem::path(options_.dataDir) / game.picture);
    if (!bytes) {
      error_ = "cannot read the picture " + game.picture + " in " + options_.dataDir;
      return false;
    }
    pictures_[game.picture] = std::move(*bytes);
  }
  return true;
}

void WebServiceServer::addRoutes() {
  // The handlers capture this, so the object has to stay in place until stop() has joined the
  // thread.
  server_->Get("/dmob/AppInfo", [this](const httplib::Request& q, httplib::Response& r) { answerAppInfo(q, r); });
  server_->Get("/dmob/PromoteList",
               [this](const httplib::Request& q, httplib::Response& r) { answerPromoteList(q, r); });
  // The bracketed group is the file name that answerPicture looks up.
  server_->Get(R"(/dmob/promote/([A-Za-z0-9_-]{1,64}\.png))",
               [this](const httplib::Request& q, httplib::Response& r) { answerPicture(q, r); });
}

// Answers a request that fails its check with Result 0 and the reason; false when it passes.
bool WebServiceServer::refused(const httplib::Request& request, httplib::Response& response) {
  std::string problem;
  const auto code = RequestCheck::check(queryOf(request), options_.partner, problem);
  if (code == RequestCheck::kOk) return false;
  // Missing or malformed parameters give 400; an unknown partner or a wrong signature gives 403.
  response.status = code == RequestCheck::kMissingParameter ? 400 : 403;
  response.set_content(Json{{"Result", 0}, {"Code", code}, {"Message", problem}}.dump(), kJsonType);
  return true;
}

void WebServiceServer::answerAppInfo(const httplib::Request& request, httplib::Response& response) {
  // Counted before the check, so refused requests are included.
  ++appInfoCount_;
  if (refused(request, response)) return;
  // Each accepted request gets a new token, whatever Token it carried.
  Json body = answer(1, sessions_.issue(), request);
  body["Data"] = Json::object();
  response.set_content(body.dump(), kJsonType);
}

void WebServiceServer::answerPromoteList(const httplib::Request& request, httplib::Response& response) {
  ++promoteListCount_;
  if (refused(request, response)) return;
  // An unknown session (expired, or from before a restart) is renewed with a fresh token.
  const std::string token = request.get_param_value("Token");
  Json body = answer(1, sessions_.known(token) ? token : sessions_.issue(), request);
  body["Data"] = Json{{"Items", itemsOf(games_, baseAddress() + "promote/")}};
  response.set_content(body.dump(), kJsonType);
}

void WebServiceServer::answerPicture(const httplib::Request& request, httplib::Response& response) {
  ++pictureCount_;
  // The name is looked up among the loaded pictures, not on disk, so other files of the data
  // folder give 404.
  const auto it = pictures_.find(request.matches[1].str());
  if (it == pictures_.end()) {
    response.status = 404;
    return;
  }
  response.set_content(it->second, "image/png");
}

}  // namespace webservice
