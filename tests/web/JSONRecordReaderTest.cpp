/*
 * Feeds JSON texts to the readers of the app information and the promote list, and checks the
 * records they return and the reasons they give for a refusal. An empty result means that the
 * whole answer was refused, with the cause left in the problem text. The refusals are tables that
 * pair a body with a fragment of its expected reason. Unusable game names are treated differently:
 * such a game is dropped and the rest of the list is kept.
 */
#include "web/JSONRecordReader.h"

#include <gtest/gtest.h>

#include "engine/platform/ScopedLogCapture.h"

namespace VOK::CORE {
namespace {

// Wraps the given items in an otherwise valid answer, so that only the items can cause a refusal.
// ItemsAnswer("1") gives a Data object whose Items list is [1].
std::string ItemsAnswer(const std::string& items) {
  return R"({"Result":1,"Code":1,"Token":"t","Data":{"Items":[)" + items + "]}}";
}

// Unknown members such as Extra are ignored, and even {} is a complete answer: numbers stay 0 and
// texts stay empty. Data without a value tells an absent member from the empty object in the first
// answer.
TEST(JSONRecordReaderTest, AppInfoMembersAreReadAndAbsentOnesKeepTheirDefaults) {
  std::string problem;
  const auto full = JSONRecordReader::ReadAppInfo(
      R"({"Result":1,"Code":7,"Token":"abc","GameName":"G","DevName":"D","Data":{},"Extra":[1]})", {}, problem);
  ASSERT_TRUE(full) << problem;
  EXPECT_EQ(full->Result, 1);
  EXPECT_EQ(full->Code, 7);
  EXPECT_EQ(full->Token, "abc");
  EXPECT_EQ(full->GameName, "G");
  EXPECT_EQ(full->DevName, "D");
  EXPECT_TRUE(full->Data.has_value());

  const auto bare = JSONRecordReader::ReadAppInfo("{}", {}, problem);
  ASSERT_TRUE(bare) << problem;
  EXPECT_EQ(bare->Result, 0);
  EXPECT_EQ(bare->Code, 0);
  EXPECT_EQ(bare->Token, "");
  EXPECT_FALSE(bare->Data.has_value());
}

TEST(JSONRecordReaderTest, MalformedAnswersAreRefusedWithAReason) {
  WebLimits limits;
  // The limit is chosen between the cases. The body with 1000 x characters is 1012 bytes long and
  // must be refused for its size, before its long token is looked at. The 300 character token
  // makes a body of 312 bytes, and the nested brackets come to 800, so these two get past the size
  // check and fail for their own reasons.
  limits.maxAnswerBytes = 1000;
  // Numbers must be JSON integers: a quoted 1, 1.5, true and null are refused instead of
  // converted. 4294967296 is 2 to the power of 32 and would become 0 if it were cut to 32 bits, so
  // it has to be reported as out of range.
  const struct {
    std::string body, reason;
  } cases[] = {
      {"", "not a JSON object"},
      {"{\"Result\":1", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {R"({"Result":"1"})", "Result is not an integer"},
      {R"({"Result":1.5})", "Result is not an integer"},
      {R"({"Result":true})", "Result is not an integer"},
      {R"({"Code":null})", "Code is not an integer"},
      {R"({"Code":4294967296})", "Code is out of range"},
      {R"({"Code":-4294967296})", "Code is out of range"},
      {R"({"Token":5})", "Token is not a text"},
      {R"({"Token":")" + std::string(300, 't') + "\"}", "Token is too long"},
      {R"({"GameName":["G"]})", "GameName is not a text"},
      {R"({"DevName":{}})", "DevName is not a text"},
      {R"({"Data":[]})", "Data is not an object"},
      {R"({"Data":"x"})", "Data is not an object"},
      {"{\"Token\":\"" + std::string(1000, 'x') + "\"}", "larger than 1000 bytes"},
      {std::string(400, '[') + std::string(400, ']'), "not a JSON object"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(JSONRecordReader::ReadAppInfo(c.body, limits, problem)) << c.body.substr(0, 60);
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.body.substr(0, 60) << " -> " << problem;
  }
}

// The order of Items is that of the answer, and a member the second game lacks is an empty text,
// not a refusal.
TEST(JSONRecordReaderTest, PromoteListItemsAreReadInOrder) {
  std::string problem;
  const auto list = JSONRecordReader::ReadPromoteList(
      ItemsAnswer(R"({"GameName":"A","LinkImage":"http://h/a.png","LinkAndroid":"https://s/a","Description":"first"},)"
                  R"({"GameName":"B"})"),
      {}, problem);
  ASSERT_TRUE(list) << problem;
  ASSERT_TRUE(list->Data);
  ASSERT_EQ(list->Data->Items.size(), 2u);
  EXPECT_EQ(list->Data->Items[0].GameName, "A");
  EXPECT_EQ(list->Data->Items[0].LinkImage, "http://h/a.png");
  EXPECT_EQ(list->Data->Items[0].LinkAndroid, "https://s/a");
  EXPECT_EQ(list->Data->Items[0].Description, "first");
  EXPECT_EQ(list->Data->Items[1].GameName, "B");
  EXPECT_EQ(list->Data->Items[1].LinkImage, "");
  // The reader handles text only; a link is stored as it stands and the picture stays null.
  EXPECT_EQ(list->Data->Items[1].ImageData, nullptr);

  // A Data object without Items counts as a list of no games, so Data is set and Items is empty.
  const auto noItems = JSONRecordReader::ReadPromoteList(R"({"Data":{}})", {}, problem);
  ASSERT_TRUE(noItems && noItems->Data);
  EXPECT_TRUE(noItems->Data->Items.empty());
}

TEST(JSONRecordReaderTest, PromoteListsWithBadMembersAreRefused) {
  WebLimits limits;
  // Three games are allowed, so the row with A, B, C and D is one too many. The other limits keep
  // their defaults, which the texts of 5000 and 3000 characters exceed. The last row shows that a
  // bad member after a good Data object still refuses the whole answer.
  limits.maxItems = 3;
  const struct {
    std::string body, reason;
  } cases[] = {
      {R"({"Data":{"Items":{}}})", "Items is not a list"},
      {R"({"Data":{"Items":"A"}})", "Items is not a list"},
      {ItemsAnswer("1"), "not an object"},
      {ItemsAnswer(R"({"GameName":5})"), "GameName is not a text"},
      {ItemsAnswer(R"({"GameName":"A","LinkImage":null})"), "LinkImage is not a text"},
      {ItemsAnswer(R"({"GameName":"A","Description":")" + std::string(5000, 'd') + "\"}"), "Description is too long"},
      {ItemsAnswer(R"({"GameName":"A","LinkAndroid":")" + std::string(3000, 'l') + "\"}"), "LinkAndroid is too long"},
      {ItemsAnswer(R"({"GameName":"A"},{"GameName":"B"},{"GameName":"C"},{"GameName":"D"})"), "more than 3 games"},
      {R"({"Result":1,"Data":{"Items":[]},"Code":"1"})", "Code is not an integer"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(JSONRecordReader::ReadPromoteList(c.body, limits, problem)) << c.body.substr(0, 60);
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.body.substr(0, 60) << " -> " << problem;
  }
}

// Five of the six names are empty or hold a separator, and the backslash counts as one too. One
// bad name must not cost the player the other games, so the list is accepted with Good alone and
// the dropped names go to the log.
TEST(JSONRecordReaderTest, GamesWhoseNameIsNoPlainFileNameAreLeftOut) {
  eng::ScopedLogCapture log;
  std::string problem;
  const auto list = JSONRecordReader::ReadPromoteList(
      ItemsAnswer(R"({"GameName":"../x"},{"GameName":"Good"},{"GameName":"a/b"},{"GameName":""},)"
                  R"({"GameName":"..\\y"},{"GameName":"/abs"})"),
      {}, problem);
  ASSERT_TRUE(list && list->Data) << problem;
  ASSERT_EQ(list->Data->Items.size(), 1u);
  EXPECT_EQ(list->Data->Items[0].GameName, "Good");
  EXPECT_TRUE(log.contains("\"../x\""));
  EXPECT_TRUE(log.contains("not a plain file name"));
}

}  // namespace
}  // namespace VOK::CORE
