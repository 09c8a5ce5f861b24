/*
 * Tests the reference service layer by layer: the check of a single query, the loading of the
 * catalogue with its pictures, and the server itself. The query tests need neither files nor
 * network. Of the tests that build a server, two expect start to refuse and to explain itself in
 * error(), and the last one talks to a running server through a plain socket.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "engine/platform/ScopedLogCapture.h"
#include "storage/PngCodec.h"
#include "tests/storage/TestFolder.h"
#include "tools/webservice/PromoteCatalogue.h"
#include "tools/webservice/RequestCheck.h"
#include "tools/webservice/WebServiceServer.h"
#include "web/WebUtils.h"

namespace webservice {
namespace {

// A complete query that passes for the partner P.Q; the tests below change it one value at a time.
// The signature is the MD5 of six values joined without separators: G, D, 0, 1, E and T, which are
// GameName, DevName, Platform, VersionName, DevideID and Token.
RequestCheck::Query SignedQuery() {
  RequestCheck::Query query = {{"GameName", "G"},     {"DevName", "D"},     {"Partner", "P.Q"},
                               {"Platform", "0"},     {"VersionCode", "1"}, {"VersionName", "1"},
                               {"IdentifyID", "com"}, {"DevideID", "E"},    {"Token", "T"},
                               {"Lang", "vi"},        {"Time", "3.250"}};
  query["Sign"] = VOK::CORE::WebUtils::MD5String("GD01ET");
  return query;
}

TEST(ReferenceServiceTest, ASignedRequestPasses) {
  std::string problem;
  EXPECT_EQ(RequestCheck::check(SignedQuery(), "P.Q", problem), RequestCheck::kOk) << problem;
}

TEST(ReferenceServiceTest, EachSignedValueIsCoveredByTheSignature) {
  for (const char* name : {"GameName", "DevName", "Platform", "VersionName", "DevideID", "Token"}) {
    auto query = SignedQuery();
    // The old signature is kept while the value changes. Platform becomes 07, still a number, so
    // the check gets as far as the signature instead of stopping at a malformed parameter.
    query[name] += "7";
    std::string problem;
    EXPECT_EQ(RequestCheck::check(query, "P.Q", problem), RequestCheck::kBadSignature) << name;
  }
  // Lang is not among the signed values, so changing it leaves the signature valid.
  auto unsignedChange = SignedQuery();
  unsignedChange["Lang"] = "en";
  std::string problem;
  EXPECT_EQ(RequestCheck::check(unsignedChange, "P.Q", problem), RequestCheck::kOk);
}

TEST(ReferenceServiceTest, IncompleteOrForeignRequestsAreRefused) {
  // A malformed value gets the same code as an absent one. The signature is not renewed for the
  // changed value, so the row with Platform zero also shows that the form of a parameter is judged
  // before the signature.
  const struct {
    std::string name, value;
    RequestCheck::Code code;
  } cases[] = {
      {"Partner", "X.Y", RequestCheck::kUnknownPartner},  {"Platform", "zero", RequestCheck::kMissingParameter},
      {"VersionCode", "", RequestCheck::kMissingParameter}, {"Time", "1.2.3", RequestCheck::kMissingParameter},
      {"Time", "-1", RequestCheck::kMissingParameter},      {"Sign", "", RequestCheck::kBadSignature},
  };
  for (const auto& c : cases) {
    auto query = SignedQuery();
    query[c.name] = c.value;
    std::string problem;
    EXPECT_EQ(RequestCheck::check(query, "P.Q", problem), c.code) << c.name << "=" << c.value;
  }
  // Here the parameter is absent and not just empty, and the problem text has to name it.
  auto missing = SignedQuery();
  missing.erase("Lang");
  std::string problem;
  EXPECT_EQ(RequestCheck::check(missing, "P.Q", problem), RequestCheck::kMissingParameter);
  EXPECT_NE(problem.find("Lang"), std::string::npos);
}

// The data folder does not exist in advance; loading from it writes the default games and pictures
// first. Names and picture bytes are gathered in sets, where duplicates collapse, so two sizes of
// 6 prove that no two games share a name or a picture.
TEST(ReferenceServiceTest, AFreshDataFolderGetsSixGamesWithTheirOwnPictures) {
  cardolia_test::TestFolder folder;
  std::string error;
  const auto games = PromoteCatalogue::load(folder.path() + "/data", error);
  ASSERT_TRUE(games) << error;
  ASSERT_EQ(games->size(), 6u);
  std::set<std::string> names, pictures;
  for (const auto& game : *games) {
    names.insert(game.gameName);
    EXPECT_TRUE(VOK::CORE::WebUtils::IsPlainFileName(game.gameName));
    EXPECT_TRUE(PromoteCatalogue::isPictureName(game.picture));
    const auto bytes = eng::Platform::files().readFile(folder.path() + "/data/" + game.picture);
    ASSERT_TRUE(bytes) << game.picture;
    const auto image = VOK::CORE::PngCodec::Decode(*bytes, game.picture);
    ASSERT_TRUE(image) << game.picture;
    EXPECT_EQ(image->width, 256);
    EXPECT_EQ(image->pixels[0 * 4 + 3], 0) << "transparent corner of " << game.picture;
    // Pixels are stored row by row with four bytes each and alpha last. Row 128, column 128 of a
    // picture 256 wide starts at byte (128 * 256 + 128) * 4 = 131584, and its alpha is three bytes
    // further on.
    const std::size_t centre = (128 * 256 + 128) * 4;
    EXPECT_EQ(image->pixels[centre + 3], 255) << game.picture;
    pictures.insert(std::string(bytes->begin(), bytes->end()));
  }
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(pictures.size(), 6u);
}

TEST(ReferenceServiceTest, TheServiceListensOnLoopbackOnly) {
  cardolia_test::TestFolder folder;
  ServiceOptions options;
  // This address stands for all network interfaces. The start has to fail, and the error has to
  // name the address that is accepted.
  options.bind = "0.0.0.0";
  options.port = 0;
  options.dataDir = folder.path();
  options.partner = "P.Q";
  WebServiceServer server(options);
  EXPECT_FALSE(server.start());
  EXPECT_NE(server.error().find("127.0.0.1"), std::string::npos);
}

TEST(ReferenceServiceTest, AMalformedCatalogueStopsTheStart) {
  cardolia_test::TestFolder folder;
  // The rows fail at successive stages: the shape of the document, the form of the picture's name,
  // and the reading of a picture whose name is well formed. Each row overwrites promote.json in
  // the same folder.
  const struct {
    std::string catalogue, reason;
  } cases[] = {
      {"[]", "\"Games\" list"},
      {R"({"Games":[{"GameName":"A","Picture":"../secret.png"}]})", "plain .png name"},
      {R"({"Games":[{"GameName":"A","Picture":"absent.png"}]})", "cannot read the picture"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(eng::Platform::files().writeFile(folder.path() + "/promote.json",
                                                 eng::Bytes(c.catalogue.begin(), c.catalogue.end())));
    // The values are bind address, port, data folder and partner, in this order.
    WebServiceServer server(ServiceOptions{"127.0.0.1", 0, folder.path(), "P.Q"});
    EXPECT_FALSE(server.start()) << c.catalogue;
    EXPECT_NE(server.error().find(c.reason), std::string::npos) << server.error();
  }
}

// The app's HTTP client sends only when its frame loop polls, so a long frame may fall between
// connecting and asking: the service waits for a silent connection's first request.
TEST(ReferenceServiceTest, AConnectionSilentForLongerThanASecondStillGetsItsAnswer) {
  cardolia_test::TestFolder folder;
  WebServiceServer server(ServiceOptions{"127.0.0.1", 0, folder.path(), "P.Q"});
  ASSERT_TRUE(server.start()) << server.error();
  // A plain socket can stay connected without sending anything, which an HTTP client would not let
  // the test control.
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Longer than a second, so a server that gave up after one would have closed the connection and
  // the answer would be empty.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // Connection: close makes the server end the connection after its answer. The loop below reads
  // until then, so without this header it would wait for the server's own timeout.
  const std::string request = "GET /dmob/promote/absent.png HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  ASSERT_EQ(::send(socket, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
  std::string answer;
  char buffer[512];
  for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(got));
  ::close(socket);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix.
  EXPECT_EQ(answer.rfind("HTTP/1.1 404", 0), 0u) << "answer: " << answer;
  // The request is counted although its picture does not exist.
  EXPECT_EQ(server.pictureCount(), 1);
}

}  // namespace
}  // namespace webservice
