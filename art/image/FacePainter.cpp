#include "art/image/FacePainter.h"

#include <cmath>

#include "art/image/CourtPainter.h"
#include "art/image/PipLayout.h"
#include "art/image/Rank.h"
#include "art/image/Shapes.h"
#include "art/image/Text.h"

namespace art {
namespace {

constexpr double kIndexX = 66;         // centre of the index column
constexpr double kIndexTop = 22;       // top of the rank's ink
constexpr double kIndexBottom = 128;   // lowest the rank's ink may reach
constexpr double kIndexSize = 132;     // font size of the rank
constexpr double kIndexWidth = 112;    // widest rank ink; "10" is squeezed to it
constexpr double kIndexSuitY = 166;
constexpr double kIndexSuitSize = 62;

// The large index: the rank's ink box at the top left, the suit beside it and again below it.
constexpr double kLargeRankX = 92, kLargeRankTop = 14, kLargeRankWidth = 150;
constexpr double kLargeSuitX = 262, kLargeSuitY = 80, kLargeSuitSize = 124;
constexpr double kLargeLowSuitX = 88, kLargeLowSuitY = 250, kLargeLowSuitSize = 96;
// The compact index in the top right corner, its ink inside the compact band (FaceSprite.h): the
// rank's ink box, then the suit beside it.
constexpr double kCompactTop = 16, kCompactRankWidth = 68, kCompactSuitSize = 52;
constexpr double kCompactBottom = VOK::CORE::kCompactIndexBand * FacePainter::kHeight - 12;
constexpr double kCompactRankX = VOK::CORE::kCompactIndexLeft * FacePainter::kWidth + 2 + kCompactRankWidth / 2;
constexpr double kCompactSuitX = kCompactRankX + kCompactRankWidth / 2 + 8 + kCompactSuitSize / 2;
constexpr double kCompactSuitY = (kCompactTop + kCompactBottom) / 2;
// The picture under the large index: scaled about the card's bottom centre to clear the band.
constexpr double kLargePictureScale = 0.74;

}  // namespace

void FacePainter::paintBlank(cairo_t* cr, double width, double height) {
    shapes::roundedRect(cr, 1.5, 1.5, width - 3, height - 3, kRadius);
    shapes::fillVertical(cr, 0, height, Color::hex(0xffffff), Color::hex(0xf4f2ec));
    shapes::roundedRect(cr, 1.5, 1.5, width - 3, height - 3, kRadius);
    Color::hex(0x9ea3ad).use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void FacePainter::paint(Canvas& canvas, int rank, Suit suit) const {
    cairo_t* cr = canvas.cr();
    paintBlank(cr, kWidth, kHeight);
    if (style_.largeIndex) {
        cairo_save(cr);
        cairo_translate(cr, kWidth / 2.0, kHeight);
        cairo_scale(cr, kLargePictureScale, kLargePictureScale);
        cairo_translate(cr, -kWidth / 2.0, -kHeight);
        paintPicture(cr, rank, suit);
        cairo_restore(cr);
        paintLargeIndex(cr, rank, suit);
        return;
    }
    paintPicture(cr, rank, suit);
    paintIndex(cr, rank, suit);
    cairo_save(cr);
    cairo_translate(cr, kWidth, kHeight);
    cairo_rotate(cr, M_PI);
    paintIndex(cr, rank, suit);
    cairo_restore(cr);
}

void FacePainter::paintPicture(cairo_t* cr, int rank, Suit suit) const {
    if (rank == kAce) {
        paintAce(cr, suit);
    } else if (rank >= kJack) {
        CourtPainter(style_.palette).paint(cr, rank, suit);
    } else {
        paintPips(cr, rank, suit);
    }
}

void FacePainter::paintIndex(cairo_t* cr, int rank, Suit suit) const {
    text::useFont(cr, text::Font::SansBold, kIndexSize);
    text::fittedPath(cr, rankName(rank), kIndexX, kIndexTop, kIndexBottom, kIndexWidth);
    suitColor(suit, style_.palette).use(cr);
    cairo_fill(cr);
    drawSuit(cr, suit, kIndexX, kIndexSuitY, kIndexSuitSize, 0, style_.palette);
}

void FacePainter::paintLargeIndex(cairo_t* cr, int rank, Suit suit) const {
    text::useFont(cr, text::Font::SansBold, 1.3 * kIndexSize);
    text::fittedPath(cr, rankName(rank), kLargeRankX, kLargeRankTop, kLargeBand - 8, kLargeRankWidth);
    suitColor(suit, style_.palette).use(cr);
    cairo_fill(cr);
    drawSuit(cr, suit, kLargeSuitX, kLargeSuitY, kLargeSuitSize, 0, style_.palette);
    drawSuit(cr, suit, kLargeLowSuitX, kLargeLowSuitY, kLargeLowSuitSize, 0, style_.palette);
    // A squeezed column may uncover less than the band above; this smaller index still shows.
    text::useFont(cr, text::Font::SansBold, 0.7 * kIndexSize);
    text::fittedPath(cr, rankName(rank), kCompactRankX, kCompactTop, kCompactBottom, kCompactRankWidth);
    suitColor(suit, style_.palette).use(cr);
    cairo_fill(cr);
    drawSuit(cr, suit, kCompactSuitX, kCompactSuitY, kCompactSuitSize, 0, style_.palette);
}

void FacePainter::paintPips(cairo_t* cr, int rank, Suit suit) const {
    PipLayout layout(kWidth, kHeight);
    for (const PipLayout::Pip& pip : layout.pips(rank)) {
        drawSuit(cr, suit, pip.x, pip.y, layout.pipSize(), pip.inverted ? M_PI : 0, style_.palette);
    }
}

void FacePainter::paintAce(cairo_t* cr, Suit suit) const {
    if (suit == Suit::Spade) {
        paintOrnateSpade(cr);
        return;
    }
    drawSuit(cr, suit, kWidth / 2.0, kHeight / 2.0, 230, 0, style_.palette);
}

void FacePainter::paintOrnateSpade(cairo_t* cr) const {
    const double cx = kWidth / 2.0, cy = kHeight / 2.0;
    const Color gold = Color::hex(0xc8a24a);
    // A ring of small spades around a gold wreath, then the large spade.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        drawSuit(cr, Suit::Spade, cx + 168 * std::sin(a), cy - 168 * std::cos(a), 22, a);
    }
    shapes::circle(cr, cx, cy, 145);
    gold.use(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    shapes::circle(cr, cx, cy, 134);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    suitPath(cr, Suit::Spade, cx, cy, 232);
    gold.use(cr);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    Color::hex(0x1d1f26).use(cr);
    cairo_fill(cr);
    suitPath(cr, Suit::Spade, cx, cy - 4, 150);
    gold.use(cr, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    text::useFont(cr, text::Font::SerifBold, 26);
    text::centredPath(cr, "CARDOLIA", cx, cy + 200);
    gold.darker(0.2).use(cr);
    cairo_fill(cr);
}

}  // namespace art
