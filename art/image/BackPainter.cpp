/*
 * Paints the card backs: a blank card, one of five patterns clipped to a rounded panel inside the
 * rim, and a double frame on top. Each pattern first lays a gradient with paintBase and then draws
 * shapes that run past the panel, leaving the clip to trim them. Patterns may move the origin or
 * change the line width without undoing it, because paint saves the cairo state before them and
 * restores it afterwards.
 */
#include "art/image/BackPainter.h"

#include <cmath>

#include "art/image/Color.h"
#include "art/image/FacePainter.h"
#include "art/image/Shapes.h"

namespace art {
namespace {

constexpr double kW = FacePainter::kWidth, kH = FacePainter::kHeight;
constexpr double kMargin = 22;  // the white rim
constexpr double kPanelRadius = 22;

// The corner radius shrinks by half the inset, so nested outlines keep matching corners: inset 10
// lies 32 from the card's edge with radius 17, and inset 18 lies 40 from it with radius 13.
void panelPath(cairo_t* cr, double inset) {
    shapes::roundedRect(cr, kMargin + inset, kMargin + inset, kW - 2 * (kMargin + inset),
                        kH - 2 * (kMargin + inset), kPanelRadius - inset * 0.5);
}

// Fills the whole clip. The centre colour holds up to radius 40, and beyond the outer circle the
// edge colour simply continues into the corners. The gradient is placed in card coordinates, so a
// pattern must call this before it translates.
void paintBase(cairo_t* cr, Color centre, Color edge) {
    cairo_pattern_t* p = cairo_pattern_create_radial(kW / 2, kH / 2, 40, kW / 2, kH / 2, kH * 0.62);
    centre.addStop(p, 0);
    edge.addStop(p, 1);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives up only the local one.
    cairo_pattern_destroy(p);
}

}  // namespace

void BackPainter::paint(Canvas& canvas, int index) const {
    cairo_t* cr = canvas.cr();
    FacePainter::paintBlank(cr, kW, kH);
    cairo_save(cr);
    panelPath(cr, 0);
    // From here on the patterns cannot touch the white rim that paintBlank left.
    cairo_clip(cr);
    switch (index) {
        case 0: paintLattice(cr); break;
        case 1: paintDamask(cr); break;
        case 2: paintHexagons(cr); break;
        case 3: paintStarburst(cr); break;
        // An index outside 0 to 3 ends here, so there is no invalid index.
        default: paintScales(cr); break;
    }
    // Drops the clip and the pattern's translation together; the frame needs the card's own
    // coordinates again.
    cairo_restore(cr);
    paintFrame(cr, 10, 0.85);
}

void BackPainter::paintFrame(cairo_t* cr, double inset, double alpha) const {
    panelPath(cr, inset);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The second line lies 8 further in, at half the width and half the strength of the first.
    panelPath(cr, inset + 8);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha * 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void BackPainter::paintLattice(cairo_t* cr) const {
    paintBase(cr, Color::hex(0x2f66c4), Color::hex(0x15387a));
    const double step = 38;
    cairo_translate(cr, 22, 8);  // puts a crossing on the card's centre
    cairo_set_line_width(cr, 5);
    // The lines run at 45 degrees and shift sideways by kH on their way down, so they must start
    // as far as kH outside the card to reach its lower corners.
    for (double d = -kH; d < kW + kH; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kH, kH);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kH, kH);
    }
    // All lines are stroked as one path, so the translucent colour does not grow stronger where
    // they cross.
    Color::hex(0x8fb4ff).use(cr, 0.35);
    cairo_stroke(cr);
    // Small diamonds where the lines cross, and dots in the gaps.
    for (double y = 0; y < kH + step; y += step / 2) {
        // Rows are 19 apart and alternate: y = 0 is row 0, with diamonds at x = 0, 38, 76, and y =
        // 19 is row 1, with dots at 19, 57. Rounding keeps the row number whole although y is a
        // double.
        const bool crossRow = static_cast<int>(std::lround(y / (step / 2))) % 2 == 0;
        for (double x = crossRow ? 0 : step / 2; x < kW + step; x += step) {
            if (crossRow) {
                cairo_move_to(cr, x, y - 9);
                cairo_line_to(cr, x + 7, y);
                cairo_line_to(cr, x, y + 9);
                cairo_line_to(cr, x - 7, y);
                cairo_close_path(cr);
            } else {
                shapes::circle(cr, x, y, 3);
            }
        }
    }
    Color::hex(0xd7e4ff).use(cr, 0.8);
    cairo_fill(cr);
}

void BackPainter::paintDamask(cairo_t* cr) const {
    paintBase(cr, Color::hex(0xc42a38), Color::hex(0x7a0f1c));
    const double step = 84;
    cairo_translate(cr, -2, 14);  // puts a flourish on the card's centre
    for (int row = -1; row * step / 2 < kH + step; ++row) {
        const double y = row * step / 2;
        // Odd rows move by half a step, giving a staggered grid: row 0 starts at x = 0 and row 1
        // at 42. Row -1 leaves a remainder of -1, which is not zero, so it counts as odd too.
        for (double x = (row % 2 ? step / 2 : 0); x < kW + step; x += step) {
            // A four-petal flourish made of hearts turned towards the centre.
            for (int i = 0; i < 4; ++i) {
                // Moving to the centre before rotating makes the hearts turn around it in quarter
                // circles. Save and restore cover the transformation but not the path, so the
                // hearts pile up for the single fill below.
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, i * M_PI / 2);
                shapes::heart(cr, 0, -15, 26);
                cairo_restore(cr);
            }
            shapes::circle(cr, x + step / 4, y + step / 4, 4);
        }
    }
    Color::hex(0x5e0a14).use(cr, 0.45);
    cairo_fill(cr);
    // The gold dots need a pass of their own: they have another colour and must lie over the dark
    // flourishes.
    for (int row = -1; row * step / 2 < kH + step; ++row) {
        const double y = row * step / 2;
        for (double x = (row % 2 ? step / 2 : 0); x < kW + step; x += step) {
            shapes::circle(cr, x, y, 5);
        }
    }
    Color::hex(0xf3c76a).use(cr, 0.9);
    cairo_fill(cr);
}

void BackPainter::paintHexagons(cairo_t* cr) const {
    paintBase(cr, Color::hex(0x2aa068), Color::hex(0x0f5a36));
    // w is the width of an upright hexagon of radius r, about 52, and rows are 1.5 r = 45 apart,
    // so the cells interlock. Drawing them with radius r - 4 leaves the gaps between them.
    const double r = 30, w = r * std::sqrt(3.0);
    for (int row = -1; row * r * 1.5 < kH + r; ++row) {
        for (int col = -1; col * w < kW + w; ++col) {
            const double cx = col * w + (row % 2 ? w / 2 : 0), cy = row * r * 1.5;
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) {
                const double a = M_PI / 6 + k * M_PI / 3;
                // After cairo_new_sub_path there is no current point, so the first line acts as a
                // move.
                cairo_line_to(cr, cx + (r - 4) * std::cos(a), cy + (r - 4) * std::sin(a));
            }
            cairo_close_path(cr);
            // Varies the cells without randomness: row 1, col 2 gives 13 % 5 = 3, shade 0.3 and
            // alpha 0.285. Remainders can be negative at the start, but the lowest, -4, still
            // leaves alpha 0.04.
            const double shade = ((row * 7 + col * 3) % 5) / 10.0;
            Color::hex(0x0b4a2b).use(cr, 0.18 + shade * 0.35);
            cairo_fill_preserve(cr);
            Color::hex(0xb8f0cf).use(cr, 0.45);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
}

void BackPainter::paintStarburst(cairo_t* cr) const {
    paintBase(cr, Color::hex(0x8b4fd0), Color::hex(0x3b1670));
    const double cx = kW / 2, cy = kH / 2;
    // Each ray covers 7.5 degrees, and stepping by 2 leaves an equal gap, which makes 24 rays.
    for (int i = 0; i < 48; i += 2) {
        const double a0 = i * M_PI / 24, a1 = (i + 1) * M_PI / 24;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 900 * std::cos(a0), cy + 900 * std::sin(a0));
        cairo_line_to(cr, cx + 900 * std::cos(a1), cy + 900 * std::sin(a1));
        cairo_close_path(cr);
    }
    Color::hex(0xffffff).use(cr, 0.09);
    cairo_fill(cr);
    const Color gold = Color::hex(0xf2c94c);
    for (int ring = 0; ring < 5; ++ring) {
        // The radii run from 70 to 262 while the alpha falls from 0.55 to 0.23, so the rings fade
        // outwards.
        shapes::circle(cr, cx, cy, 70 + ring * 48);
        gold.use(cr, 0.55 - ring * 0.08);
        cairo_set_line_width(cr, ring == 0 ? 5 : 2.5);
        cairo_stroke(cr);
    }
    // The stars come last, to lie over the point where the rays meet.
    shapes::star(cr, cx, cy, 58, 24, 8);
    gold.use(cr);
    cairo_fill(cr);
    shapes::star(cr, cx, cy, 30, 13, 8, M_PI / 8);
    Color::hex(0xfff4cf).use(cr);
    cairo_fill(cr);
}

void BackPainter::paintScales(cairo_t* cr) const {
    paintBase(cr, Color::hex(0x1d8c96), Color::hex(0x0b4a55));
    const double r = 30;
    // Rows must be drawn from top to bottom: they are 24 apart while the circles have radius 28,
    // so each row covers the lower part of the one above and leaves the upper arcs showing as
    // scales.
    for (int row = -1; row * r * 0.8 < kH + 2 * r; ++row) {
        // Centres are 60 apart and odd rows move by 30: row 0 has x = -30, 30, 90 and row 1 has 0,
        // 60, 120.
        for (double x = (row % 2 ? r : 0) - r; x < kW + 2 * r; x += 2 * r) {
            const double y = row * r * 0.8;
            shapes::circle(cr, x, y, r - 2);
            Color::hex(0x15747e).mix(Color::hex(0x0b4a55), (row % 3) / 3.0).use(cr);
            cairo_fill_preserve(cr);
            Color::hex(0x9fe7e4).use(cr, 0.7);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            shapes::circle(cr, x, y, r * 0.45);
            Color::hex(0xe8c46a).use(cr, 0.5);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
}

}  // namespace art
