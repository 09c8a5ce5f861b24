/*
 * Runs an httplib server on a thread of its own for as long as the object lives.
 */
#include "tests/web/LoopbackServer.h"

#include <httplib.h>

#include <chrono>

namespace cardolia_test {

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes)
    : server_(std::make_unique<httplib::Server>()) {
  server_->set_keep_alive_timeout(1);
  routes(*server_);
  // Bound before the thread starts, so port() is already set when the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
  // Waits at most 5 seconds (500 times 10 ms) for the server to run.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes the listening call return; without it the join would not end.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace cardolia_test
