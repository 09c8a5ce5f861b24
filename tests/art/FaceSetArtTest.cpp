#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "art/image/FacePainter.h"
#include "core/FaceSprite.h"
#include "tests/art/Png.h"

namespace {

namespace fs = std::filesystem;
using arttest::Png;
using VOK::CORE::FaceLook;
using VOK::CORE::FaceSpriteName;

// The faces the build drew into its art folder, the ones the content packages carry.
Png face(const std::string& rank, const std::string& suit, FaceLook look) {
    return arttest::decode(fs::path(CARDOLIA_BINARY_DIR) / "art" / (FaceSpriteName(rank, suit, look) + ".png"));
}

struct Rgb {
    double r, g, b;
};
struct Lab {
    double L, a, b;
};
using Matrix = std::array<std::array<double, 3>, 3>;

double channel(uint32_t argb, int shift) { return ((argb >> shift) & 0xff) / 255.0; }

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Ink is a pixel of the index box well away from the card's near-white paper.
bool isInk(uint32_t argb) {
    return (argb >> 24) == 0xff && std::min({channel(argb, 16), channel(argb, 8), channel(argb, 0)}) < 0.6;
}

// The median ink colour in the box, in linear RGB.
Rgb inkIn(const Png& png, int x0, int y0, int x1, int y1) {
    std::array<std::vector<double>, 3> channels;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = png.at(x, y);
            if (!isInk(p)) continue;
            for (int c = 0; c < 3; ++c) channels[c].push_back(channel(p, 16 - 8 * c));
        }
    }
    std::array<double, 3> median{};
    for (int c = 0; c < 3; ++c) {
        if (channels[c].empty()) return {1, 1, 1};
        std::nth_element(channels[c].begin(), channels[c].begin() + channels[c].size() / 2, channels[c].end());
        median[c] = toLinear(channels[c][channels[c].size() / 2]);
    }
    return {median[0], median[1], median[2]};
}

Rgb simulate(const Matrix& m, Rgb c) {
    auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
    return {row(0), row(1), row(2)};
}

// Linear sRGB to CIE Lab under D65.
Lab toLab(Rgb c) {
    const double x = (0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047;
    const double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    const double z = (0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double degrees(double radians) { return radians * 180 / M_PI; }
double radians(double degrees) { return degrees * M_PI / 180; }

// CIEDE2000 colour difference.
double deltaE2000(Lab p, Lab q) {
    const double cBar = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    auto hue = [](double b, double a) { return a == 0 && b == 0 ? 0.0 : std::fmod(degrees(std::atan2(b, a)) + 360, 360); };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = 0;
    if (c1 * c2 != 0) dh = std::abs(h2 - h1) <= 180 ? h2 - h1 : (h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 + 360);
    const double dL = q.L - p.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
    const double lBar = (p.L + q.L) / 2, cBarP = (c1 + c2) / 2;
    double hBar = h1 + h2;
    if (c1 * c2 != 0) hBar = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
    const double t = 1 - 0.17 * std::cos(radians(hBar - 30)) + 0.24 * std::cos(radians(2 * hBar)) +
                     0.32 * std::cos(radians(3 * hBar + 6)) - 0.20 * std::cos(radians(4 * hBar - 63));
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sC = 1 + 0.045 * cBarP, sH = 1 + 0.015 * cBarP * t;
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

// Full-severity dichromacy on linear RGB (Machado, Oliveira and Fernandes, 2009).
struct Vision {
    const char* name;
    Matrix matrix;
};
const std::array<Vision, 3> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
}};

const std::array<std::string, 4> kSuitNames = {"spade", "club", "diamond", "heart"};

// The ink of each suit's index on its five, as drawn in the set: the rank in the corner box.
std::array<Rgb, 4> indexInks(FaceLook look) {
    std::array<Rgb, 4> inks{};
    for (std::size_t s = 0; s < 4; ++s) {
        const Png png = face("5", kSuitNames[s], look);
        inks[s] = look.largeIndex ? inkIn(png, 16, 12, 170, 146) : inkIn(png, 12, 20, 122, 130);
    }
    return inks;
}

// Published CIEDE2000 pairs (Sharma, Wu and Dalal, 2005) pin the difference formula down.
TEST(FaceColourTest, ColourDifferenceMatchesPublishedPairs) {
    struct Pair {
        Lab p, q;
        double expected;
    };
    const Pair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Pair& pair : pairs) EXPECT_NEAR(deltaE2000(pair.p, pair.q), pair.expected, 1e-4);
}

// Every two suits of a four-colour set stay at least this far apart (CIEDE2000) as drawn, to a
// normal eye and under both red-green dichromacies; a two-colour pack has two pairs at nothing.
constexpr double kMinimumDifference = 15.0;

TEST(FaceColourTest, FourColourSuitsStayApartForEveryVision) {
    for (const FaceLook look : {FaceLook{true, false}, FaceLook{true, true}}) {
        const std::array<Rgb, 4> inks = indexInks(look);
        for (const Vision& vision : kVisions) {
            for (std::size_t i = 0; i < 4; ++i) {
                for (std::size_t j = i + 1; j < 4; ++j) {
                    const double difference = deltaE2000(toLab(simulate(vision.matrix, inks[i])),
                                                         toLab(simulate(vision.matrix, inks[j])));
                    EXPECT_GE(difference, kMinimumDifference)
                        << vision.name << " " << kSuitNames[i] << "/" << kSuitNames[j] << " large " << look.largeIndex;
                }
            }
        }
    }
}

TEST(FaceColourTest, TwoColourPackSharesItsInksAndFourColourKeepsSpadesAndHearts) {
    const std::array<Rgb, 4> two = indexInks({false, false});
    const std::array<Rgb, 4> four = indexInks({true, false});
    auto difference = [](Rgb p, Rgb q) { return deltaE2000(toLab(p), toLab(q)); };
    EXPECT_LT(difference(two[0], two[1]), 2.0) << "spade and club ink";
    EXPECT_LT(difference(two[2], two[3]), 2.0) << "diamond and heart ink";
    EXPECT_LT(difference(two[0], four[0]), 2.0) << "spade ink";
    EXPECT_LT(difference(two[3], four[3]), 2.0) << "heart ink";
    EXPECT_GE(difference(two[1], four[1]), kMinimumDifference) << "club ink";
    EXPECT_GE(difference(two[2], four[2]), kMinimumDifference) << "diamond ink";
}

// Rows of ink in a box, counted as rows holding at least a few ink pixels.
int inkRows(const Png& png, int x0, int y0, int x1, int y1) {
    int rows = 0;
    for (int y = y0; y < y1; ++y) {
        int count = 0;
        for (int x = x0; x < x1; ++x) count += isInk(png.at(x, y)) ? 1 : 0;
        rows += count >= 3 ? 1 : 0;
    }
    return rows;
}

// The large index: rank and suit side by side inside the top band (what a covered column card
// shows), a suit below the rank inside the left strip (what a covered talon card shows), and the
// picture below the band; in the band's right part the compact index (rank and suit side by side)
// keeps inside the compact band, all that a tightly squeezed column card shows.
TEST(FaceColourTest, LargeIndexFillsTheBandAndTheStripAndThePictureKeepsOut) {
    const int band = static_cast<int>(art::FacePainter::kLargeBand);
    const int strip = static_cast<int>(art::FacePainter::kLargeStrip);
    const int compact = static_cast<int>(VOK::CORE::kCompactIndexBand * art::FacePainter::kHeight);
    const int compactLeft = static_cast<int>(VOK::CORE::kCompactIndexLeft * art::FacePainter::kWidth);
    const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (const bool fourColour : {false, true}) {
        for (const std::string& suit : kSuitNames) {
            for (const char* rank : ranks) {
                const Png png = face(rank, suit, {fourColour, true});
                ASSERT_EQ(png.width, 500) << rank << suit;
                const std::string card = std::string(rank) + " " + suit + (fourColour ? " four-colour" : "");
                EXPECT_GE(inkRows(png, 10, 8, strip, band), 100) << card << ": the rank in the band";
                EXPECT_GE(inkRows(png, strip + 10, 8, 340, band), 90) << card << ": the suit in the band";
                EXPECT_GE(inkRows(png, 10, band + 10, strip, band + 140), 70) << card << ": the suit in the strip";
                EXPECT_GE(inkRows(png, compactLeft, 8, compactLeft + 74, compact), 50) << card << ": the compact rank";
                EXPECT_GE(inkRows(png, compactLeft + 78, 8, 490, compact), 45) << card << ": the compact suit";
                EXPECT_EQ(inkRows(png, 330, 2, compactLeft, band), 0) << card << ": between the suit and the compact index";
                EXPECT_EQ(inkRows(png, compactLeft, compact, 492, band), 0) << card << ": below the compact index";
                EXPECT_EQ(inkRows(png, 10, 2, 490, 8), 0) << card << ": the top edge";
                EXPECT_EQ(inkRows(png, 10, band, 490, band + 6), 0) << card << ": the picture below the band";
            }
        }
    }
}

// The ordinary faces are untouched: their index sits in the corner box as before, with none of
// the large index's suit beside the rank.
TEST(FaceColourTest, OrdinaryFacesKeepTheirCornerIndex) {
    for (const bool fourColour : {false, true}) {
        for (const std::string& suit : kSuitNames) {
            const Png png = face("4", suit, {fourColour, false});
            EXPECT_GE(inkRows(png, 10, 20, 122, 130), 90) << suit;
            EXPECT_EQ(inkRows(png, 180, 10, 340, 100), 0) << suit;
        }
    }
}

}  // namespace
