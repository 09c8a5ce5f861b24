/*
 * Paints a fan of four overlapping cards and then lays the title across the lower part of it.
 * paintFan needs only a cairo context and restores it after each card, so it also works without
 * the title. paintTitle leaves its line width, join and source set in the context.
 */
#include "art/image/LogoPainter.h"

#include <cmath>

#include "art/image/Shapes.h"
#include "art/image/Suit.h"
#include "art/image/Text.h"

namespace art {
namespace {

constexpr double kTitleBaseline = 400;
const char* const kTitle = "Cardolia";

}  // namespace

void LogoPainter::paint(Canvas& canvas) const {
    paintFan(canvas.cr());
    paintTitle(canvas.cr());
}

void LogoPainter::paintFan(cairo_t* cr) const {
    const Suit order[4] = {Suit::Club, Suit::Diamond, Suit::Spade, Suit::Heart};
    const double w = 136, h = 190, r = 16;
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        // The cards turn about the point (512, 350) with their centres 200 above it, at -0.45,
        // -0.15, 0.15 and 0.45 radians, so the fan leans equally to both sides.
        cairo_translate(cr, kWidth / 2.0, 350);
        cairo_rotate(cr, (i - 1.5) * 0.3);
        cairo_translate(cr, 0, -200);
        shapes::roundedRect(cr, -w / 2 + 4, -h / 2 + 6, w, h, r);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        shapes::roundedRect(cr, -w / 2, -h / 2, w, h, r);
        shapes::fillVertical(cr, -h / 2, h / 2, Color::hex(0xffffff), Color::hex(0xefece4));
        // The gradient fill consumed the path, so the border needs it built again.
        shapes::roundedRect(cr, -w / 2, -h / 2, w, h, r);
        Color::hex(0x9ea3ad).use(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Each card shows its suit in the corner the next card leaves uncovered.
        drawSuit(cr, order[i], -w / 2 + 30, -h / 2 + 34, 44);
        // The last card lies on top with nothing covering it, which leaves room for a large
        // symbol.
        if (i == 3) drawSuit(cr, order[i], 6, 4, 90);
        cairo_restore(cr);
    }
}

void LogoPainter::paintTitle(cairo_t* cr) const {
    text::useFont(cr, text::Font::SerifBold, 200);
    const double cx = kWidth / 2.0;
    // Shadow, then a thick dark outline, then the gold face with a light rim.
    cairo_save(cr);
    // Cairo stores path points already transformed, so the shadow keeps this offset after the
    // restore.
    cairo_translate(cr, 6, 10);
    text::centredPath(cr, kTitle, cx, kTitleBaseline, kWidth - 40);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 26);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    text::centredPath(cr, kTitle, cx, kTitleBaseline, kWidth - 40);
    Color::hex(0x5a1e14).use(cr);
    cairo_set_line_width(cr, 22);
    // The gold fill hides the inner half of this stroke, leaving about 11 units visible around the
    // letters.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, kTitleBaseline - 150, 0, kTitleBaseline);
    Color::hex(0xfff3b0).addStop(gold, 0);
    Color::hex(0xf7c843).addStop(gold, 0.45);
    Color::hex(0xd98b1c).addStop(gold, 1);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace art
