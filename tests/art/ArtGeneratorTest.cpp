/*
 * Runs the art generator as a separate process and checks what it leaves on disk. The fixture
 * tests share one run: its manifest says which images and sounds to expect, and the files are
 * decoded and compared with it. The icon tests start their own runs with other arguments and use
 * separate folders. Drawn content is judged by simple measures, such as brightness variance and
 * peak sample, not by comparison with reference files.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/art/Png.h"

namespace {

namespace fs = std::filesystem;

// Runs the generator once into a fresh temporary folder shared by all tests.
class ArtGeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("cardolia_art_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        const std::string command = std::string(ARTGEN_PATH) + " " + dir_.string();
        status_ = std::system(command.c_str());
        // A missing manifest leaves the JSON null instead of raising a parse error here; SetUp
        // reports a failed run through the exit status.
        std::ifstream in(dir_ / "manifest.json");
        if (in) manifest_ = nlohmann::json::parse(in);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads the output of
    // a failed run.
    void SetUp() override { ASSERT_EQ(status_, 0) << "artgen failed"; }

    static bool listed(const std::string& file) {
        for (const auto& image : manifest_["images"]) {
            if (image["file"] == file) return true;
        }
        return false;
    }

    // Static because GoogleTest creates a new fixture object for each test, while the generator's
    // output must outlive them.
    static fs::path dir_;
    static int status_;
    static nlohmann::json manifest_;
};

fs::path ArtGeneratorTest::dir_;
// Starts as a failure value, so only a run that returned 0 lets the tests proceed.
int ArtGeneratorTest::status_ = -1;
nlohmann::json ArtGeneratorTest::manifest_;

using arttest::Png;
using arttest::decode;

// Mean of the squares minus the square of the mean, on weighted brightness; alpha is ignored. A
// single flat colour gives about 0, while half black and half white gives 16256.25, so a low value
// means that hardly anything was drawn.
double lumaVariance(const Png& png) {
    double sum = 0, squares = 0;
    for (uint32_t p : png.pixels) {
        const double l = 0.3 * ((p >> 16) & 0xff) + 0.59 * ((p >> 8) & 0xff) + 0.11 * (p & 0xff);
        sum += l;
        squares += l * l;
    }
    const double n = static_cast<double>(png.pixels.size());
    return squares / n - (sum / n) * (sum / n);
}

struct WavInfo {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

// Expects the plain 44-byte header with the samples directly after it. A short file or one without
// the RIFF mark returns the zeroed defaults, which then fail the format checks of the caller.
WavInfo readWav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    WavInfo wav;
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return wav;
    // Little-endian, low byte first: 44 AC reads as AC44, which is 44100. The uint8_t cast keeps a
    // char above 7F from being sign-extended into the high byte.
    auto u16 = [&](size_t at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at) | uint32_t(u16(at + 2)) << 16); };
    wav.format = u16(20);
    wav.channels = u16(22);
    wav.rate = u32(24);
    wav.bits = u16(34);
    // The declared data size is capped at the bytes present, so the loop cannot read past the
    // buffer. An odd last byte is dropped: size 5 gives two samples.
    const uint32_t size = std::min<uint32_t>(u32(40), uint32_t(bytes.size() - 44));
    for (uint32_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(int16_t(u16(44 + i)));
    return wav;
}

// Four suits times thirteen ranks gives 52 names, such as face_10_heart.png.
std::vector<std::string> expectedFaces() {
    std::vector<std::string> files;
    for (std::string suit : {"spade", "club", "diamond", "heart"}) {
        for (std::string rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
            files.push_back("face_" + rank + "_" + suit + ".png");
        }
    }
    return files;
}

TEST_F(ArtGeneratorTest, ListsTheExpectedImages) {
    std::vector<std::string> files = expectedFaces();
    for (int i = 0; i < 4; ++i) {
        files.push_back("back_" + std::to_string(i) + ".png");
        files.push_back("background_" + std::to_string(i) + ".png");
    }
    for (std::string name : {"slot_empty", "slot_foundation", "slot_stock", "icon_undo", "icon_hint",
                             "icon_play", "icon_settings", "icon_back", "icon_home", "icon_sound_on",
                             "icon_sound_off", "icon_trophy", "icon_star", "icon_close", "icon_theme",
                             "icon_pause", "icon_more_games", "icon_rate", "button_green", "panel",
                             "bar_track", "bar_fill", "glow", "logo", "shape_star", "shape_heart",
                             "shape_square", "shape_circle", "sparkle", "confetti"}) {
        files.push_back(name + ".png");
    }
    for (const std::string& file : files) EXPECT_TRUE(listed(file)) << file;
}

TEST_F(ArtGeneratorTest, EveryListedImageDecodesAtItsSize) {
    // More than the 90 names checked by the listing test, so the manifest must hold further images
    // too.
    ASSERT_GT(manifest_["images"].size(), 100u);
    for (const auto& image : manifest_["images"]) {
        const Png png = decode(dir_ / image["file"].get<std::string>());
        EXPECT_EQ(png.width, image["width"].get<int>()) << image["file"];
        EXPECT_EQ(png.height, image["height"].get<int>()) << image["file"];
    }
}

TEST_F(ArtGeneratorTest, FacesAreCardSizedDrawnAndAllDifferent) {
    std::set<std::vector<uint32_t>> seen;
    for (const std::string& file : expectedFaces()) {
        const Png png = decode(dir_ / file);
        ASSERT_EQ(png.width, 500) << file;
        ASSERT_EQ(png.height, 700) << file;
        EXPECT_GT(lumaVariance(png), 200.0) << file;
        // Identical pixel data collapses into one set entry, so 52 entries at the end prove that
        // no two faces match.
        seen.insert(png.pixels);
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST_F(ArtGeneratorTest, SoundsAreNineAudibleUnclippedMonoClips) {
    // The order matters: a sound's position here must equal both its place and its index in the
    // manifest.
    const std::vector<std::string> names = {"BackGround", "ButtonClick", "Deal",
                                            "CannotMove", "Move",        "CompleteCard",
                                            "Flip",       "Hint",        "Win"};
    ASSERT_EQ(manifest_["sounds"].size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& sound = manifest_["sounds"][i];
        EXPECT_EQ(sound["name"], names[i]);
        EXPECT_EQ(sound["index"], static_cast<int>(i));
        const WavInfo wav = readWav(dir_ / (names[i] + ".wav"));
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100u);
        EXPECT_EQ(wav.bits, 16);
        const double seconds = wav.samples.size() / 44100.0;
        // One millisecond is about 44 samples at this rate.
        EXPECT_NEAR(seconds, sound["seconds"].get<double>(), 1e-3) << names[i];
        EXPECT_GT(seconds, 0.03) << names[i];
        EXPECT_LT(seconds, 10.0) << names[i];
        int peak = 0;
        for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
        // The lower bound rejects near-silent clips; the upper one keeps the peak short of the
        // 16-bit limit of 32767.
        EXPECT_GT(peak, 6000) << names[i];
        EXPECT_LT(peak, 32000) << names[i];
    }
}

// The desktop icon at each size asked for, in an icon theme's layout: square, drawn, clear in the
// corners outside its rounded tile and opaque in the middle.
TEST(AppIconTest, EachSizeIsADrawnSquareTile) {
    const fs::path dir = fs::temp_directory_path() / ("cardolia_icons_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<int> sizes = {16, 48, 256};
    const std::string command = std::string(ARTGEN_PATH) + " --app-icons " + dir.string() + " org.test.Icon 16 48 256";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int size : sizes) {
        const std::string side = std::to_string(size);
        const Png png = decode(dir / (side + "x" + side) / "apps" / "org.test.Icon.png");
        ASSERT_EQ(png.width, size);
        ASSERT_EQ(png.height, size);
        // Pixels are stored row by row with alpha in the top byte.
        auto alpha = [&](int x, int y) { return png.pixels[y * size + x] >> 24; };
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
            EXPECT_EQ(alpha(x, y), 0u) << size << " at " << x << "," << y;
        }
        EXPECT_EQ(alpha(size / 2, size / 2), 255u) << size;
        EXPECT_GT(lumaVariance(png), 200.0) << size;
    }
    // Counts the entries directly under the folder: 16x16, 48x48 and 256x256, with nothing beside
    // them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
    fs::remove_all(dir);
}

TEST(AppIconTest, ABadCommandLineIsRefusedAndWritesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("cardolia_icons_bad_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // In turn: no arguments after the switch, no size, a zero size, a size with trailing text, a
    // good size followed by 4096, and an extra argument in the ordinary mode.
    for (const std::string& arguments : {std::string("--app-icons"), std::string("--app-icons DIR name"),
                                         std::string("--app-icons DIR name 0"), std::string("--app-icons DIR name 32x"),
                                         std::string("--app-icons DIR name 32 4096"), std::string("DIR extra")}) {
        std::string command = std::string(ARTGEN_PATH) + " " + arguments + " 2>/dev/null";
        // DIR stands for the test folder; the first case has none and runs unchanged.
        if (const auto at = command.find("DIR"); at != std::string::npos) command.replace(at, 3, dir.string());
        const int status = std::system(command.c_str());
        // system returns a wait status, not the exit code. Requiring a normal exit with code 2
        // tells a refusal from a crash or from the shell's 127 for a command it cannot find.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments;
        // The folder was removed beforehand, so its absence shows that the refusal came before any
        // output, even where a valid size preceded the bad one.
        EXPECT_FALSE(fs::exists(dir)) << arguments;
    }
}

}  // namespace
