/*
 * Paints a court picture by drawing the same upper figure twice, the second time turned half a
 * circle about the face's centre, with each copy clipped to its own side of a sloping line.
 * paint() sets the clips, paintHalf() layers one figure from back to front, and the divider and
 * borders then cover the seam and the edges. The steps pass one cairo context along and leave
 * their colour and line width behind, so each step sets what it needs. Cairo's save and restore
 * cover the matrix and clip but not the current path, and several shapes here depend on that.
 */
#include "art/image/CourtPainter.h"

#include <cmath>

#include "art/image/Rank.h"
#include "art/image/Shapes.h"

namespace art {
namespace {

// The half turn sends (x, y) to (500 - x, 700 - y), so the head at (305, 140) reappears at (195,
// 560).
constexpr double kCx = 250, kCy = 350;      // centre of the face, the figure's mirror point
constexpr double kHeadX = 305, kHeadY = 140;  // the upper head
// The line is y = 350 - 0.3 * (x - 250), running from y 425 at the left edge to 275 at the right.
// It passes through the centre, so the half turn maps it onto itself and the two halves meet
// without a gap.
constexpr double kSlope = -0.3;              // the diagonal that splits the two halves

const Color kGold = Color::hex(0xe0b04a);
const Color kSkin = Color::hex(0xf6cfa7);
const Color kInk = Color::hex(0x2a2320);

void fillGradient(cairo_t* cr, double y0, double y1, Color top, Color bottom) {
    shapes::fillVertical(cr, y0, y1, top, bottom);
}

// Adds the ellipse to the path without drawing it. The matrix is restored before the caller
// strokes, so the line keeps an even width instead of being stretched by rx and ry.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Consumes the path, so a shape that is also filled needs cairo_fill_preserve first or has to be
// built again.
void outline(cairo_t* cr, double width = 3) {
    kInk.use(cr, 0.85);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

// The suit's redness changes the robe alone; trim, hair and backdrop depend on the rank. Any rank
// other than king or queen gets the jack's colours.
CourtPainter::Style CourtPainter::styleFor(int rank, Suit suit) {
    const bool red = isRed(suit);
    switch (rank) {
        case kKing:
            return {red ? Color::hex(0xb3202e) : Color::hex(0x6d2a8c), Color::hex(0x2b4c9b),
                    Color::hex(0x8a5a2b), Color::hex(0xfbf1d8)};
        case kQueen:
            return {red ? Color::hex(0x2456b0) : Color::hex(0x1f7a72), Color::hex(0xc8303c),
                    Color::hex(0xc98a2e), Color::hex(0xeef2fb)};
        default:
            return {red ? Color::hex(0x2f8a4e) : Color::hex(0xd0652a), Color::hex(0x2b4c9b),
                    Color::hex(0x5a3a22), Color::hex(0xeef7ee)};
    }
}

// A stepped outline that leaves the top left and bottom right corners free for the card's indices.
// The eight points must stay symmetric under the half turn: (140, 30) pairs with (360, 670), and
// (470, 486) with (30, 214).
void CourtPainter::framePath(cairo_t* cr) const {
    const double pts[] = {140, 30, 470, 30, 470, 486, 360, 486, 360, 670, 30, 670, 30, 214, 140, 214};
    shapes::roundedPolygon(cr, pts, 8, 16);
}

void CourtPainter::clipUpperHalf(cairo_t* cr) const {
    // The line is extended 10 units past both edges, to y 428 at x -10 and 272 at x 510, so the
    // clip's side edges stay outside the face.
    cairo_move_to(cr, -10, kCy + kSlope * (-10 - kCx));
    cairo_line_to(cr, 510, kCy + kSlope * (510 - kCx));
    cairo_line_to(cr, 510, -10);
    cairo_line_to(cr, -10, -10);
    cairo_close_path(cr);
    cairo_clip(cr);
}

void CourtPainter::paint(cairo_t* cr, int rank, Suit suit) const {
    const Style style = styleFor(rank, suit);
    cairo_save(cr);
    framePath(cr);
    cairo_clip(cr);
    // A cairo clip can only shrink, so each pass needs its own save and restore; otherwise the
    // second half would be clipped by the first and vanish. The turn comes before clipUpperHalf(),
    // which makes the same clip select the lower side.
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            cairo_translate(cr, 2 * kCx, 2 * kCy);
            cairo_rotate(cr, M_PI);
        }
        clipUpperHalf(cr);
        paintHalf(cr, rank, suit, style);
        cairo_restore(cr);
    }
    // Drawn while the frame clip still holds, so its ends are cut off at the frame.
    paintDivider(cr);
    cairo_restore(cr);

    // The frame clip is gone by now; with it, the outer half of this 6-wide border would be lost.
    framePath(cr);
    suitColor(suit, palette_).use(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Builds a smaller frame about the centre, then restores the matrix so the gold line is
    // stroked at its true width. The outer edges move in by about 8 units (x 470 becomes 462.3),
    // the edges of the free corners by 3 to 4.
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_scale(cr, 0.965, 0.975);
    cairo_translate(cr, -kCx, -kCy);
    framePath(cr);
    cairo_restore(cr);
    kGold.use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The order is the depth: the hair must lie under the robe, the staff and hand over it, and the
// headwear over the hair of the head.
void CourtPainter::paintHalf(cairo_t* cr, int rank, Suit suit, const Style& style) const {
    paintBackdrop(cr, style);
    drawSuit(cr, suit, 196, 112, 70, 0, palette_);
    paintBackHair(cr, rank, style);
    paintBody(cr, rank, suit, style);
    paintProp(cr, rank, suit);
    paintHead(cr, rank, style);
    paintHeadwear(cr, rank, suit, style);
}

// The staff stands at x 420, where the dividing line lies at y 299, so its lower end at 300 falls
// on the seam.
void CourtPainter::paintProp(cairo_t* cr, int rank, Suit suit) const {
    const double x = 420, top = rank == kQueen ? 120 : 78, bottom = 300;
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x, top);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 13);
    kInk.use(cr, 0.85);
    // The path is kept for a second, narrower stroke: 8 over 13 leaves 2.5 units of ink showing on
    // each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    (rank == kQueen ? Color::hex(0x3f8f3a) : kGold).use(cr);
    cairo_stroke(cr);
    if (rank == kKing) {
        // Sceptre: an orb crowned by the suit.
        shapes::circle(cr, x, top, 17);
        fillGradient(cr, top - 17, top + 17, kGold.lighter(0.4), kGold.darker(0.25));
        shapes::circle(cr, x, top, 17);
        outline(cr, 2);
        drawSuit(cr, suit, x, top - 34, 26, 0, palette_);
    } else if (rank == kQueen) {
        // A rose: rings of petals around a dark heart.
        for (int ring = 0; ring < 3; ++ring) {
            // The rings use r = 30, 21 and 12, each painted over the one before. Petals sit 60
            // degrees apart and each ring is turned by 0.5 radians, about half that gap, so its
            // petals fall between those below.
            double r = 30 - ring * 9;
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3 + ring * 0.5;
                shapes::circle(cr, x + r * 0.5 * std::cos(a), top + r * 0.5 * std::sin(a), r * 0.55);
            }
            // The mix runs 0, 0.5, 1, so the innermost ring is the darkest.
            Color::hex(0xd83b5a).mix(Color::hex(0x8e1733), ring / 2.0).use(cr);
            cairo_fill_preserve(cr);
            outline(cr, 1.5);
        }
    } else {
        // Halberd: a spear point over a crescent blade.
        cairo_move_to(cr, x, top - 48);
        cairo_curve_to(cr, x + 12, top - 30, x + 12, top - 12, x, top);
        cairo_curve_to(cr, x - 12, top - 12, x - 12, top - 30, x, top - 48);
        cairo_close_path(cr);
        cairo_move_to(cr, x, top + 4);
        cairo_curve_to(cr, x + 34, top - 6, x + 44, top + 20, x + 38, top + 44);
        cairo_curve_to(cr, x + 26, top + 30, x + 12, top + 30, x, top + 34);
        cairo_close_path(cr);
        fillGradient(cr, top - 48, top + 44, Color::hex(0xf4f6f8), Color::hex(0x9aa3ad));
        cairo_move_to(cr, x, top - 48);
        cairo_curve_to(cr, x + 12, top - 30, x + 12, top - 12, x, top);
        cairo_curve_to(cr, x - 12, top - 12, x - 12, top - 30, x, top - 48);
        cairo_close_path(cr);
        outline(cr, 2);
    }
    // The hand holding it.
    ellipse(cr, x, 262, 16, 13);
    kSkin.use(cr);
    cairo_fill_preserve(cr);
    outline(cr, 2);
}

void CourtPainter::paintBackdrop(cairo_t* cr, const Style& style) const {
    cairo_rectangle(cr, 0, 0, 500, 700);
    style.backdrop.use(cr);
    cairo_fill(cr);
    // A faint diagonal trellis behind the figure.
    style.backdrop.darker(0.07).use(cr);
    cairo_set_line_width(cr, 2);
    // Each step adds one line in either direction. Starting at -700 lets the slanted lines reach
    // the lower left corner, and whatever falls outside the face is clipped away.
    for (double d = -700; d < 700; d += 34) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 700, 700);
        cairo_move_to(cr, d + 700, 0);
        cairo_line_to(cr, d, 700);
    }
    cairo_stroke(cr);
}

// The robe outline is needed three times, for the fill, the clip and the ink line, so a lambda
// rebuilds it. It runs past the frame and below the dividing line, where the clips set by paint()
// cut it.
void CourtPainter::paintBody(cairo_t* cr, int rank, Suit suit, const Style& style) const {
    auto robe = [&] {
        cairo_move_to(cr, 10, 520);
        cairo_curve_to(cr, 20, 330, 150, 240, 268, 214);
        cairo_line_to(cr, 342, 214);
        cairo_curve_to(cr, 440, 236, 500, 290, 520, 420);
        cairo_line_to(cr, 520, 520);
        cairo_close_path(cr);
    };
    robe();
    fillGradient(cr, 210, 400, style.robe.lighter(0.15), style.robe.darker(0.25));
    cairo_save(cr);
    robe();
    cairo_clip(cr);
    // A sprinkle of small gold lozenges woven into the cloth.
    for (double y = 226; y < 480; y += 34) {
        // Shifts every other row by half a column: y 226 starts at x 31, y 260 at x 48, and y 294
        // at x 31 again.
        for (double x = 20 + std::fmod(y, 68) / 2; x < 500; x += 34) {
            cairo_move_to(cr, x, y - 6);
            cairo_line_to(cr, x + 4, y);
            cairo_line_to(cr, x, y + 6);
            cairo_line_to(cr, x - 4, y);
            cairo_close_path(cr);
        }
    }
    kGold.use(cr, 0.55);
    cairo_fill(cr);
    // Called inside the robe's clip so the broad trim stroke cannot spill over the shoulders. The
    // clip ends before the outline, which would otherwise lose its outer half.
    paintTrim(cr, rank, style);
    cairo_restore(cr);
    robe();
    outline(cr);
    // Gold placket down the middle with jewels in the suit's colour.
    cairo_rectangle(cr, kHeadX - 22, 214, 44, 260);
    fillGradient(cr, 214, 400, kGold.lighter(0.2), kGold.darker(0.15));
    cairo_rectangle(cr, kHeadX - 22, 214, 44, 260);
    outline(cr, 2);
    for (int i = 0; i < 4; ++i) {
        // Centres are at y 248, 288, 328 and 368. The dividing line crosses x 305 at y 333.5, so
        // the third jewel is cut and the fourth hidden.
        shapes::circle(cr, kHeadX, 248 + i * 40, 8);
        style.trim.use(cr);
        cairo_fill_preserve(cr);
        outline(cr, 1.5);
    }
}

// The trim is one thick stroke along a curve, with details set on top. paintBody() draws the
// placket afterwards, which covers the part between x 283 and 327.
void CourtPainter::paintTrim(cairo_t* cr, int rank, const Style& style) const {
    // Shoulder trim: ermine for the king, pearls for the queen, a striped collar for the jack.
    cairo_move_to(cr, 170, 282);
    cairo_curve_to(cr, 210, 240, 250, 226, kHeadX, 224);
    cairo_curve_to(cr, 360, 226, 400, 240, 440, 282);
    cairo_set_line_width(cr, rank == kKing ? 30 : 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    (rank == kKing ? Color::hex(0xfdfbf5) : rank == kQueen ? kGold : style.trim).use(cr);
    cairo_stroke(cr);
    if (rank == kKing) {
        for (double t = 0.1; t < 0.95; t += 0.16) {
            // A sine arch that follows the stroked curve: t = 0.5 gives (305, 224), the point
            // where its two segments join.
            double x = 170 + 270 * t, y = 282 - 58 * std::sin(t * M_PI);
            ellipse(cr, x, y, 3, 6);
        }
        kInk.use(cr);
        cairo_fill(cr);
    } else if (rank == kQueen) {
        for (double t = 0.3; t < 0.75; t += 0.05) {
            // Maps t from 0.3..0.75 to angles of 27 to 153 degrees, so the pearls hang in an arc
            // below the neck, lowest at y 242.
            double a = M_PI * (0.15 + 0.7 * (t - 0.3) / 0.45);
            shapes::circle(cr, kHeadX - 48 * std::cos(a), 214 + 28 * std::sin(a), 5);
        }
        Color::hex(0xfdfbf5).use(cr);
        cairo_fill_preserve(cr);
        outline(cr, 1);
    }
}

void CourtPainter::paintBackHair(cairo_t* cr, int rank, const Style& style) const {
    if (rank != kQueen) return;
    // Long hair falling behind the shoulders.
    auto hair = [&] {
        cairo_move_to(cr, kHeadX - 44, 110);
        cairo_curve_to(cr, kHeadX - 74, 160, kHeadX - 60, 220, kHeadX - 86, 260);
        cairo_line_to(cr, kHeadX + 86, 260);
        cairo_curve_to(cr, kHeadX + 60, 220, kHeadX + 74, 160, kHeadX + 44, 110);
        cairo_close_path(cr);
    };
    hair();
    fillGradient(cr, 110, 260, style.hair.lighter(0.15), style.hair.darker(0.2));
    hair();
    outline(cr, 2);
}

// The neck goes first, in darker skin, so that the face ellipse, which ends at y 188, covers its
// top.
void CourtPainter::paintHead(cairo_t* cr, int rank, const Style& style) const {
    cairo_rectangle(cr, kHeadX - 17, 170, 34, 48);
    kSkin.darker(0.12).use(cr);
    cairo_fill(cr);
    ellipse(cr, kHeadX, kHeadY, 40, 48);
    kSkin.use(cr);
    cairo_fill_preserve(cr);
    outline(cr);
    // Hair framing the top of the face.
    cairo_move_to(cr, kHeadX - 41, kHeadY + 4);
    cairo_curve_to(cr, kHeadX - 44, kHeadY - 40, kHeadX - 20, kHeadY - 52, kHeadX, kHeadY - 50);
    cairo_curve_to(cr, kHeadX + 20, kHeadY - 52, kHeadX + 44, kHeadY - 40, kHeadX + 41, kHeadY + 4);
    // Returns across the forehead and sets the hairline, which is about y 118 in the middle.
    cairo_curve_to(cr, kHeadX + 34, kHeadY - 30, kHeadX - 34, kHeadY - 30, kHeadX - 41, kHeadY + 4);
    cairo_close_path(cr);
    style.hair.use(cr);
    cairo_fill(cr);
    paintFace(cr, rank);
}

// Paired features are drawn once per side, with side as the sign of the x offset.
void CourtPainter::paintFace(cairo_t* cr, int rank) const {
    const double eyeY = kHeadY + 2;
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, kHeadX + side * 15, eyeY, 4.5, 5.5);
        kInk.use(cr);
        cairo_fill(cr);
        // The brow is stroked in the ink already set for the eye.
        cairo_move_to(cr, kHeadX + side * 7, eyeY - 11);
        cairo_curve_to(cr, kHeadX + side * 12, eyeY - 16, kHeadX + side * 20, eyeY - 16,
                       kHeadX + side * 24, eyeY - 11);
        cairo_set_line_width(cr, rank == kKing ? 3.5 : 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        shapes::circle(cr, kHeadX + side * 24, kHeadY + 20, 8);
        Color::hex(0xf08a8a).use(cr, 0.45);
        cairo_fill(cr);
    }
    cairo_move_to(cr, kHeadX, eyeY + 4);
    cairo_curve_to(cr, kHeadX - 5, eyeY + 16, kHeadX - 4, eyeY + 20, kHeadX + 3, eyeY + 20);
    kInk.use(cr, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (rank == kKing) {
        // Full beard and moustache.
        cairo_move_to(cr, kHeadX - 40, kHeadY + 14);
        cairo_curve_to(cr, kHeadX - 40, kHeadY + 62, kHeadX - 16, kHeadY + 84, kHeadX, kHeadY + 92);
        cairo_curve_to(cr, kHeadX + 16, kHeadY + 84, kHeadX + 40, kHeadY + 62, kHeadX + 40, kHeadY + 14);
        cairo_curve_to(cr, kHeadX + 30, kHeadY + 36, kHeadX + 20, kHeadY + 26, kHeadX, kHeadY + 27);
        cairo_curve_to(cr, kHeadX - 20, kHeadY + 26, kHeadX - 30, kHeadY + 36, kHeadX - 40, kHeadY + 14);
        cairo_close_path(cr);
        // Equals the king's hair colour in styleFor(). No Style is passed in here, so the two must
        // be changed together.
        Color::hex(0x8a5a2b).use(cr);
        cairo_fill_preserve(cr);
        outline(cr, 2);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, kHeadX, kHeadY + 24);
            cairo_curve_to(cr, kHeadX + side * 10, kHeadY + 18, kHeadX + side * 24, kHeadY + 22,
                           kHeadX + side * 28, kHeadY + 34);
            cairo_curve_to(cr, kHeadX + side * 18, kHeadY + 30, kHeadX + side * 8, kHeadY + 32,
                           kHeadX, kHeadY + 30);
            cairo_close_path(cr);
        }
        Color::hex(0x6e4420).use(cr);
        cairo_fill(cr);
        // The beard takes the place of the mouth, which is drawn for the other ranks only.
        return;
    }
    cairo_move_to(cr, kHeadX - 9, kHeadY + 31);
    cairo_curve_to(cr, kHeadX - 4, kHeadY + 36, kHeadX + 4, kHeadY + 36, kHeadX + 9, kHeadY + 31);
    (rank == kQueen ? Color::hex(0xc8303c) : kInk).use(cr);
    cairo_set_line_width(cr, rank == kQueen ? 5 : 3);
    cairo_stroke(cr);
}

void CourtPainter::paintHeadwear(cairo_t* cr, int rank, Suit suit, const Style& style) const {
    if (rank == kKing) {
        // A tall five-pointed crown with jewels.
        const double base = kHeadY - 38, top = kHeadY - 100, w = 50;
        cairo_move_to(cr, kHeadX - w, base);
        // Five tips at x 255, 280, 305, 330 and 355, the odd ones 16 lower, with a notch at y 76
        // halfway between neighbours. The last tip has no notch after it.
        for (int i = 0; i <= 4; ++i) {
            double x = kHeadX - w + i * w / 2;
            cairo_line_to(cr, x, top + (i % 2 ? 16 : 0));
            if (i < 4) cairo_line_to(cr, x + w / 4, base - 26);
        }
        cairo_line_to(cr, kHeadX + w, base);
        cairo_close_path(cr);
        fillGradient(cr, top, base, kGold.lighter(0.3), kGold.darker(0.2));
        cairo_rectangle(cr, kHeadX - w - 4, base - 16, 2 * w + 8, 20);
        fillGradient(cr, base - 16, base + 4, kGold.lighter(0.1), kGold.darker(0.3));
        for (int i = 0; i <= 4; ++i) shapes::circle(cr, kHeadX - w + i * w / 2, top + (i % 2 ? 16 : 0), 6);
        kGold.lighter(0.4).use(cr);
        cairo_fill(cr);
        for (int i = -1; i <= 1; ++i) shapes::circle(cr, kHeadX + i * 30, base - 6, 5.5);
        style.trim.use(cr);
        cairo_fill(cr);
        drawSuit(cr, suit, kHeadX, base - 40, 22, 0, palette_);
        return;
    }
    if (rank == kQueen) {
        // A low tiara of arches topped with pearls.
        const double base = kHeadY - 34;
        cairo_move_to(cr, kHeadX - 40, base);
        cairo_curve_to(cr, kHeadX - 38, base - 30, kHeadX - 18, base - 36, kHeadX, base - 52);
        cairo_curve_to(cr, kHeadX + 18, base - 36, kHeadX + 38, base - 30, kHeadX + 40, base);
        cairo_close_path(cr);
        fillGradient(cr, base - 52, base, kGold.lighter(0.3), kGold.darker(0.2));
        for (int i = -2; i <= 2; ++i) {
            // Pearls drop 7 units per step from the middle, and the central one is lifted by 24 to
            // sit on the peak: y 52, then 83, then 90.
            shapes::circle(cr, kHeadX + i * 18, base - 30 + std::abs(i) * 7 - (i == 0 ? 24 : 0), 5);
        }
        Color::hex(0xfdfbf5).use(cr);
        cairo_fill(cr);
        shapes::heart(cr, kHeadX, base - 18, 18);
        style.trim.use(cr);
        cairo_fill(cr);
        return;
    }
    // The jack's feathered cap, tilted to one side.
    cairo_save(cr);
    // The cap is drawn around its own origin at (311, 94); the negative angle raises its right
    // side by about 7 degrees. The feather comes first so the cap covers its root.
    cairo_translate(cr, kHeadX + 6, kHeadY - 46);
    cairo_rotate(cr, -0.12);
    cairo_move_to(cr, 10, -14);
    cairo_curve_to(cr, 18, -52, 50, -70, 78, -62);
    cairo_curve_to(cr, 62, -44, 42, -24, 24, -6);
    cairo_close_path(cr);
    Color::hex(0xf2e6c4).use(cr);
    cairo_fill_preserve(cr);
    outline(cr, 2);
    ellipse(cr, 0, 0, 58, 22);
    fillGradient(cr, -22, 22, style.trim.lighter(0.2), style.trim.darker(0.3));
    ellipse(cr, 0, 0, 58, 22);
    outline(cr, 2.5);
    cairo_rectangle(cr, -44, 6, 88, 12);
    kGold.use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Follows the same line as clipUpperHalf() and hides the seam. The line is unchanged by the half
// turn, so drawing it once serves both halves.
void CourtPainter::paintDivider(cairo_t* cr) const {
    cairo_move_to(cr, 0, kCy + kSlope * (0 - kCx));
    cairo_line_to(cr, 500, kCy + kSlope * (500 - kCx));
    kGold.use(cr);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, kCy + kSlope * (0 - kCx));
    cairo_line_to(cr, 500, kCy + kSlope * (500 - kCx));
    kInk.use(cr, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace art
