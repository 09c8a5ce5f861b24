/*
 * Composes a fixed 720 by 1280 scene by painting PNG files over one another, so the order of the
 * calls decides what covers what: background, top bar, top row, columns, glow, bottom bar.
 * Positions come from the constants below and from columnX; no game is played. One ImageCache
 * lives for the whole call, so the repeated card back is decoded once. A file that cannot be read
 * makes the cache throw, and then nothing is saved.
 */
#include "art/sheet/MockTable.h"

#include <vector>

#include "art/image/Canvas.h"
#include "art/image/Shapes.h"
#include "art/sheet/ImageCache.h"

namespace art {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
// Seven cards of 96 leave 48 pixels, shared out as eight gaps of 6. Column 0 starts at 6 and
// column 6 at 618, ending at 714.
constexpr double kCardW = 96, kCardH = kCardW * 1.4, kGap = (kWidth - 7 * kCardW) / 8;
// With a card height of 134.4, a face-up card shows 38.4 pixels under the next one and a face-down
// card 17.28.
constexpr double kFaceUpStep = kCardH * 100 / 350, kFaceDownStep = kCardH * 45 / 350;

double columnX(int column) { return kGap + column * (kCardW + kGap); }

// Face-up cards of each column, top of the pile last; column i also hides i cards.
const std::vector<std::vector<std::string>> kColumns = {
    {"K_heart", "Q_club", "J_diamond"}, {"9_spade"}, {"10_heart", "9_club", "8_diamond"},
    {"A_spade"}, {"Q_spade", "J_heart"}, {"7_club", "6_heart", "5_spade", "4_diamond"},
    {"K_club", "Q_diamond", "J_spade", "10_diamond", "9_club"}};

}  // namespace

void MockTable::render(const std::string& outPath, int background, int back) const {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    ImageCache cache(artDir_);
    const std::string backFile = "back_" + std::to_string(back) + ".png";
    // The background is drawn as a 1280 square from x = -280, so 280 pixels are cut off on each
    // side and its middle stays in view.
    cache.draw(cr, "background_" + std::to_string(background) + ".png", (kWidth - kHeight) / 2.0, 0,
               kHeight, kHeight);
    auto card = [&](const std::string& file, double x, double y) {
        // The shadow is the card's own outline moved by 1 and 2 pixels, painted first so that only
        // its right and bottom rims show.
        shapes::roundedRect(cr, x + 1, y + 2, kCardW, kCardH, 8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
        cairo_fill(cr);
        cache.draw(cr, file, x, y, kCardW, kCardH);
    };
    // Top bar: icons on round buttons.
    const char* top[] = {"settings", "theme", "trophy", "pause"};
    for (int i = 0; i < 4; ++i) {
        const double x = 16 + i * 70;
        cache.draw(cr, "button_round_blue.png", x, 22, 60, 60);
        // The offset 14 is (60 - 32) / 2, which centres the icon sideways; vertically it sits two
        // pixels above the middle.
        cache.draw(cr, std::string("icon_") + top[i] + ".png", x + 14, 34, 32, 32);
    }
    const double rowY = 110, tableauY = rowY + kCardH + 24;
    card(backFile, columnX(0), rowY);
    const char* talon[] = {"face_3_heart.png", "face_8_club.png", "face_Q_heart.png"};
    // Each card is shifted by about 19 pixels, so the last one drawn lies on top and fully
    // visible.
    for (int i = 0; i < 3; ++i) card(talon[i], columnX(1) + i * kCardW * 90 / 250 * 0.55, rowY);
    cache.draw(cr, "slot_foundation.png", columnX(3), rowY, kCardW, kCardH);
    card("face_2_diamond.png", columnX(4), rowY);
    cache.draw(cr, "slot_foundation_club.png", columnX(5), rowY, kCardW, kCardH);
    cache.draw(cr, "slot_foundation_heart.png", columnX(6), rowY, kCardW, kCardH);
    for (int c = 0; c < 7; ++c) {
        double y = tableauY;
        // Column c gets c backs first, and y carries over to its face-up cards: in column 6 the
        // first face lies 103.68 below tableauY.
        for (int i = 0; i < c; ++i, y += kFaceDownStep) card(backFile, columnX(c), y);
        for (const std::string& face : kColumns[c]) {
            card("face_" + face + ".png", columnX(c), y);
            y += kFaceUpStep;
        }
    }
    // Scales a 620 by 820 halo around a 500 by 700 card, whose margin of 60 becomes 11.52 pixels
    // here. It is painted after all columns, so it also shines on the neighbouring cards.
    cache.draw(cr, "glow.png", columnX(3) - kCardW * 60 / 500, tableauY + 3 * kFaceDownStep -
               kCardH * 60 / 700, kCardW * 620 / 500, kCardH * 820 / 700);
    // Repeats the ace already placed in column 3 so that it lies above the halo. The position, and
    // the entry in kColumns, must stay in step with this call.
    card("face_A_spade.png", columnX(3), tableauY + 3 * kFaceDownStep);
    // Bottom bar: the main actions.
    const char* actions[] = {"new_game", "hint", "undo", "menu"};
    const char* colors[] = {"green", "orange", "blue", "purple"};
    for (int i = 0; i < 4; ++i) {
        const double x = 28 + i * 172;
        cache.draw(cr, std::string("button_") + colors[i] + ".png", x, 1170, 150, 60);
        cache.draw(cr, std::string("icon_") + actions[i] + ".png", x + 55, 1178, 40, 40);
    }
    canvas.save(outPath, true);
}

}  // namespace art
