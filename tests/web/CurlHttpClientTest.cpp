/*
 * Tests the curl-based client against servers on the local machine, covering answers, failures,
 * cancelling and how often it wants to be polled. A request is started with get, and its callback
 * runs later from poll, which PumpUntil calls until a condition holds. Transfers that fail are
 * delivered through the same callback, with status 0, an empty body and an error text.
 * LoopbackServer provides the routes below, and SilentListener stands for a peer that never
 * answers. The polling test replaces the client's clock to pass through its waiting periods
 * without real delays.
 */
#include "engine/http/CurlHttpClient.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <optional>

#include "tests/web/LoopbackServer.h"
#include "tests/web/Pump.h"
#include "tests/web/SilentListener.h"

namespace eng {
namespace {

using cardolia_test::LoopbackServer;
using cardolia_test::PumpUntil;

void Routes(httplib::Server& server) {
  server.Get("/text", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
  server.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
    r.status = 404;
    r.set_content("no such page", "text/plain");
  });
  server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
    r.set_content(std::string(64 * 1024, 'b'), "application/octet-stream");
  });
  server.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
  server.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname"); });
  // Sends 40 single bytes 100 ms apart, about 4 seconds in all. That is too slow for a timeout of
  // 0.5 seconds, yet steady enough to show data arriving. A failed write means the client has
  // gone, and returning false ends the answer early.
  server.Get("/trickle", [](const httplib::Request&, httplib::Response& r) {
    r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 40; ++i) {
        if (!sink.write("x", 1)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      sink.done();
      return true;
    });
  });
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Turns the asynchronous get into a blocking call by polling until the callback has stored its
  // answer. The result is empty if none came, so callers check it before reading from it.
  std::optional<HttpResponse> Fetch(const std::string& url, double timeout = 2.0) {
    std::optional<HttpResponse> answer;
    client.get(HttpRequest{url, timeout}, [&](const HttpResponse& r) { answer = r; });
    EXPECT_TRUE(PumpUntil(client, [&] { return answer.has_value(); }));
    return answer;
  }

  // Declared before the client, so the client is destroyed first and the server outlives its
  // transfers.
  LoopbackServer server{Routes};
  // The small body limit of 16 KiB lets the 64 KiB of /big exceed it.
  CurlHttpClient client{CurlHttpClient::Options{16 * 1024}};
};

TEST_F(CurlHttpClientTest, AnswersCarryStatusAndBody) {
  const struct {
    std::string path;
    int status;
    // A 404 is an ordinary answer with its body, not a failure. For /moved the redirect is
    // followed, so the status and body are those of /text.
    std::string body;
  } cases[] = {{"/text", 200, "hello"}, {"/missing", 404, "no such page"}, {"/moved", 200, "hello"}};
  for (const auto& c : cases) {
    const auto answer = Fetch(server.base() + c.path);
    ASSERT_TRUE(answer) << c.path;
    EXPECT_EQ(answer->status, c.status) << c.path;
    EXPECT_EQ(answer->text(), c.body) << c.path;
  }
}

TEST_F(CurlHttpClientTest, FailedTransfersEndWithoutStatusAndSayWhy) {
  cardolia_test::SilentListener silent;
  const struct {
    std::string url;
    double timeout;
  } cases[] = {
      {server.base() + "/big", 2.0},          // over the 16 KiB body limit
      {silent.base() + "/", 0.5},             // connected, never answered
      {server.base() + "/trickle", 0.5},      // answers one byte at a time, too slowly
      {"file:///etc/hostname", 2.0},          // only http and https are spoken
      {server.base() + "/to-file", 2.0},      // also on redirects
      {"not an address", 2.0},
      {"", 2.0},
  };
  for (const auto& c : cases) {
    const auto answer = Fetch(c.url, c.timeout);
    ASSERT_TRUE(answer) << c.url;
    EXPECT_EQ(answer->status, 0) << c.url;
    EXPECT_TRUE(answer->body.empty()) << c.url;
    EXPECT_FALSE(answer->error.empty()) << c.url;
  }
  // Failed requests must leave the list of pending ones as well.
  EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, NothingListeningIsANetworkFailure) {
  int port = 0;
  {
    cardolia_test::SilentListener taken;  // a port that is free again once it closes
    // The number is kept after the listener closes at the end of the block, so the connection
    // below meets a port with nobody on it.
    port = taken.port();
  }
  const auto answer = Fetch("http://127.0.0.1:" + std::to_string(port) + "/");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 0);
  EXPECT_FALSE(answer->error.empty());
}

// An empty address fails right away, but its callback still has to wait for poll. Two requests are
// cancelled before the first poll: one with a real transfer and one whose failure is already
// waiting for delivery. Neither may call back, while the other two must both arrive.
TEST_F(CurlHttpClientTest, CallbacksRunOnlyFromPollAndNeverForCancelledRequests) {
  int answered = 0, cancelledCalls = 0;
  client.get(HttpRequest{"", 1.0}, [&](const HttpResponse&) { ++answered; });
  const auto cancelled = client.get(HttpRequest{server.base() + "/text", 1.0}, [&](const HttpResponse&) { ++cancelledCalls; });
  const auto failedEarly = client.get(HttpRequest{"", 1.0}, [&](const HttpResponse&) { ++cancelledCalls; });
  client.get(HttpRequest{server.base() + "/text", 1.0}, [&](const HttpResponse&) { ++answered; });
  EXPECT_EQ(answered, 0);  // nothing is delivered inside get()
  client.cancel(cancelled);
  client.cancel(failedEarly);
  ASSERT_TRUE(PumpUntil(client, [&] { return answered == 2; }));
  EXPECT_EQ(cancelledCalls, 0);
  EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, ACallbackMayStartTheNextRequest) {
  std::string second;
  client.get(HttpRequest{server.base() + "/missing", 1.0}, [&](const HttpResponse&) {
    // Calls get from inside poll, so the client must cope with its list of requests growing while
    // it delivers answers.
    client.get(HttpRequest{server.base() + "/text", 1.0}, [&](const HttpResponse& r) { second = r.text(); });
  });
  ASSERT_TRUE(PumpUntil(client, [&] { return !second.empty(); }));
  EXPECT_EQ(second, "hello");
}

TEST_F(CurlHttpClientTest, AnAnswerMakesTheNetworkReachable) {
  ASSERT_TRUE(Fetch(server.base() + "/text"));
  EXPECT_TRUE(client.reachable());
}

// The idle frame loop polls every frame while an answer may come at once, then only now and
// then while a transfer waits on a silent network; data arriving makes it eager again.
TEST_F(CurlHttpClientTest, ATransferWaitingOnTheNetworkIsPolledNowAndThen) {
  cardolia_test::SilentListener silent;
  double clock = 100.0;
  CurlHttpClient::Options options;
  // The clock is read through a reference, so it is declared before the client and can be moved by
  // hand.
  options.now = [&clock] { return clock; };
  CurlHttpClient waiting{options};
  EXPECT_EQ(waiting.secondsToNextPoll(), HttpClient::kNoPoll);
  const auto id = waiting.get(HttpRequest{silent.base() + "/", 30.0}, [](const HttpResponse&) {});
  EXPECT_EQ(waiting.secondsToNextPoll(), 0.0) << "just asked";
  for (int i = 0; i < 4; ++i) waiting.poll();
  // The two steps add up to 0.8 + 0.4 = 1.2 times the eager period. The first check falls inside
  // the period, where the client wants polling every frame, and the second falls past it, where it
  // asks for a pause of at most slowPollSeconds.
  clock += options.eagerSeconds * 0.8;
  waiting.poll();
  EXPECT_EQ(waiting.secondsToNextPoll(), 0.0) << "still soon after asking";
  clock += options.eagerSeconds * 0.4;
  waiting.poll();
  const double later = waiting.secondsToNextPoll();
  EXPECT_GT(later, 0.0) << "long silent";
  EXPECT_LE(later, options.slowPollSeconds);
  waiting.cancel(id);
  EXPECT_EQ(waiting.secondsToNextPoll(), HttpClient::kNoPoll) << "nothing in flight";

  bool done = false, eagerAgain = false;
  waiting.get(HttpRequest{server.base() + "/trickle", 10.0}, [&](const HttpResponse&) { done = true; });
  // Each step moves the clock by two eager periods, so the eagerness from asking or from an
  // earlier byte has run out. A wish to poll at once can then only come from data read in this
  // very poll. The loop gives up after 300 rounds of 10 ms, about 3 seconds of real time.
  for (int i = 0; i < 300 && !done && !eagerAgain; ++i) {
    clock += 2.0 * options.eagerSeconds;  // quiet since the last poll, unless a byte came in it
    waiting.poll();
    eagerAgain = waiting.secondsToNextPoll() == 0.0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(eagerAgain) << "a byte arrived";
}

TEST_F(CurlHttpClientTest, DestroyingTheClientDropsRequestsInFlight) {
  cardolia_test::SilentListener silent;
  int calls = 0;
  {
    CurlHttpClient shortLived;
    shortLived.get(HttpRequest{silent.base() + "/", 5.0}, [&](const HttpResponse&) { ++calls; });
    // One poll gets the transfer under way, so the client is destroyed with a request in flight.
    // Its callback must not be run, not even to report a failure.
    shortLived.poll();
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace eng
