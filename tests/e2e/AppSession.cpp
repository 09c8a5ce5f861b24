/*
 * Runs the real app as a child process for a test and turns each step into a JSON command. The
 * constructor starts the process through an AutomationClient. send() carries the commands, notes a
 * failure for a refused one and still returns the reply; state(), holdUntil() and expectPicture()
 * are built on it. The work folder is the shared ground: log, screenshots and the app's writable
 * folder lie in it, so a second session on the same folder finds what the first one saved.
 */
#include "tests/e2e/AppSession.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "storage/PngCodec.h"

namespace e2e {

AppSession::AppSession(const std::filesystem::path& workFolder, int width, int height, const std::string& dataFolder,
                       const std::vector<std::string>& extraArguments)
    : work_(workFolder) {
  // An existing folder is accepted and not cleared, which lets a test resume from an earlier
  // session.
  std::filesystem::create_directories(work_);
  app::AutomationClient::Options options;
  options.binary = std::string(CARDOLIA_BINARY_DIR) + "/app/cardolia";
  options.arguments = {"--data", dataFolder.empty() ? builtDataFolder() : dataFolder, "--writable",
                       writableFolder().string(), "--width", std::to_string(width), "--height", std::to_string(height)};
  options.arguments.insert(options.arguments.end(), extraArguments.begin(), extraArguments.end());
  // Leak checking stays with the headless tests: the system's video and sound drivers keep
  // allocations of their own until the process ends.
  options.environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
  options.logFile = (work_ / "log.txt").string();
  client_ = std::make_unique<app::AutomationClient>(options);
  // A constructor cannot use ASSERT, which returns from the function, so after a failed start the
  // test still runs on.
  EXPECT_TRUE(client_->started());
}

std::string AppSession::builtDataFolder() { return std::string(CARDOLIA_BINARY_DIR) + "/app/data"; }

namespace {

// The folders handed to the running test: removed when it passes, kept to look into when it fails.
class TestFolders : public ::testing::EmptyTestEventListener {
 public:
  // The lambda runs once, so the listener is appended a single time. The first call comes from
  // within a test, early enough for that test's own OnTestEnd to reach it.
  static TestFolders& Instance() {
    static TestFolders* folders = [] {
      auto* listener = new TestFolders;
      ::testing::UnitTest::GetInstance()->listeners().Append(listener);  // gtest owns it
      return listener;
    }();
    return *folders;
  }
  void add(const std::filesystem::path& folder) { folders_.push_back(folder); }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    std::error_code ignored;
    if (info.result() && info.result()->Passed())
      for (const auto& folder : folders_) std::filesystem::remove_all(folder, ignored);
    // Forgotten after a failure too; otherwise the next passing test would delete the folders kept
    // for the failed one.
    folders_.clear();
  }

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace

std::filesystem::path AppSession::testFolder(const std::string& name) {
  // Null outside a running test, so testFolder() may be called from a test body or SetUp, but not
  // from a static initialiser.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string id = std::string(test->test_suite_name()) + "_" + test->name() + "_" + name;
  // Parameterised tests have slashes in their names: "Sizes/Board" and "Fits/0" with name "run"
  // give "Sizes_Board_Fits_0_run", one folder instead of nested ones.
  for (char& c : id) {
    if (c == '/') c = '_';
  }
  // The temporary folder is shared by every test run on the machine (other build trees, other
  // presets): the process id keeps a run from clearing or writing another run's folder.
  id += "_" + std::to_string(::getpid());
  const auto folder = std::filesystem::temp_directory_path() / "cardolia_e2e" / id;
  // Clears what an earlier call with the same id left. The folder is not created here; the
  // AppSession constructor does that.
  std::filesystem::remove_all(folder);
  TestFolders::Instance().add(folder);
  return folder;
}

nlohmann::json AppSession::send(const nlohmann::json& command) {
  const nlohmann::json reply = client_->send(command);
  EXPECT_TRUE(reply.value("ok", false)) << command.dump() << " -> " << reply.dump();
  return reply;
}

nlohmann::json AppSession::state() { return send({{"cmd", "dump"}}).value("state", nlohmann::json::object()); }

bool AppSession::holdUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The first hold gives the reference time that later held frames must repeat exactly.
  const double start = send({{"cmd", "hold"}}).value("time", -1.0);
  while (!done()) {
    const nlohmann::json reply = send({{"cmd", "hold"}});
    // A reply without "ended" counts as ended, so a broken connection stops the loop at once
    // instead of after a minute.
    if (reply.value("ended", true) || std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << (reply.value("ended", true) ? "the app ended while held" : "nothing came in a minute");
      return false;
    }
    EXPECT_EQ(reply.value("time", -1.0), start) << "time passed in a held frame";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // leaves the other threads their turn
  }
  return true;
}

std::string AppSession::log() const {
  std::ifstream in(work_ / "log.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void AppSession::expectPicture(const std::string& name, double maxShare) {
  const std::string path = (work_ / (name + ".png")).string();
  const auto reply = send({{"cmd", "screenshot"}, {"path", path}});
  std::ifstream in(path, std::ios::binary);
  const eng::Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto image = VOK::CORE::PngCodec::Decode(png, path);
  ASSERT_TRUE(image) << name;
  EXPECT_EQ(image->width, reply.value("width", 0));
  std::map<std::uint32_t, std::size_t> colours;
  // Four bytes a pixel; the fourth is left out of the colour key.
  for (std::size_t i = 0; i + 3 < image->pixels.size(); i += 4) {
    const auto* p = &image->pixels[i];
    ++colours[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
  }
  std::size_t most = 0;
  for (const auto& [colour, count] : colours) most = std::max(most, count);
  // At 720 x 1280 there are 921600 pixels, so with maxShare 0.98 the commonest colour must cover
  // fewer than 903168.
  const double pixels = static_cast<double>(image->width) * image->height;
  EXPECT_GE(colours.size(), 16u) << name << " is nearly one colour";
  EXPECT_LT(static_cast<double>(most) / pixels, maxShare) << name << " is nearly blank";
}

// The result points into state, which must outlive it.
const nlohmann::json* AppSession::findObject(const nlohmann::json& state, const std::string& path) {
  if (!state.contains("objects") || !state["objects"].is_array()) return nullptr;
  for (const auto& object : state["objects"]) {
    if (object.value("path", "") == path) return &object;
  }
  return nullptr;
}

}  // namespace e2e
