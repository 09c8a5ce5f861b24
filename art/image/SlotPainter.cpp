/*
 * Paints a translucent card-shaped place and, on top of it, an optional mark in the middle. The
 * outline always comes first. Most marks only build a path and share the fill at the end of paint,
 * while Stop needs both a fill and a stroke and so paints itself. The suit argument matters only
 * for Mark::Suit.
 */
#include "art/image/SlotPainter.h"

#include <cmath>

#include "art/image/FacePainter.h"
#include "art/image/Shapes.h"
#include "art/image/Text.h"

namespace art {
namespace {

constexpr double kW = FacePainter::kWidth, kH = FacePainter::kHeight;
constexpr double kMarkAlpha = 0.38;

}  // namespace

void SlotPainter::paintOutline(cairo_t* cr) const {
    // The inset of 6 leaves room for the outer half of the 7 wide stroke, which ends 2.5 inside
    // the card edge.
    shapes::roundedRect(cr, 6, 6, kW - 12, kH - 12, FacePainter::kRadius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// Only appends to the path, so the caller chooses the colour and fills it.
void SlotPainter::recyclePath(cairo_t* cr, double cx, double cy, double radius, double width) {
    // An arc of 300 degrees with an arrow head at its end, pointing clockwise.
    const double start = -M_PI / 2 + 0.5, end = start + 2 * M_PI - 1.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius + width / 2, start, end);
    // Returning along the inner radius turns the arc into a closed band that can be filled
    // together with the arrow head.
    cairo_arc_negative(cr, cx, cy, radius - width / 2, end, start);
    cairo_close_path(cr);
    const double hx = cx + radius * std::cos(end), hy = cy + radius * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);  // direction of travel
    const double nx = std::cos(end), ny = std::sin(end);
    // For a width of 30 the head reaches 39 to each side of the arc and about 55 forward, into the
    // gap at the top.
    const double head = width * 1.3;
    cairo_move_to(cr, hx + nx * head, hy + ny * head);
    cairo_line_to(cr, hx + tx * head * 1.4, hy + ty * head * 1.4);
    cairo_line_to(cr, hx - nx * head, hy - ny * head);
    cairo_close_path(cr);
}

void SlotPainter::paint(Canvas& canvas, Mark mark, Suit suit) const {
    cairo_t* cr = canvas.cr();
    paintOutline(cr);
    const double cx = kW / 2, cy = kH / 2;
    switch (mark) {
        case Mark::None: return;
        case Mark::Ace:
            text::useFont(cr, text::Font::SansBold, 240);
            // The y given is a baseline, so it lies below the centre to bring the letter to the
            // middle.
            text::centredPath(cr, "A", cx, cy + 86);
            break;
        case Mark::Suit: suitPath(cr, suit, cx, cy, 200); break;
        case Mark::Recycle: recyclePath(cr, cx, cy, 100, 30); break;
        case Mark::Stop:
            shapes::circle(cr, cx, cy, 105);
            shapes::circle(cr, cx, cy, 80);
            cairo_set_source_rgba(cr, 1, 1, 1, kMarkAlpha);
            // Even-odd leaves the inner circle empty, giving a ring 25 thick to match the bar. The
            // rule stays in the context, so it is set back before anything else is filled.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // The bar ends are about 99 from the centre, which puts them inside the ring between
            // 80 and 105.
            cairo_move_to(cr, cx - 70, cy - 70);
            cairo_line_to(cr, cx + 70, cy + 70);
            cairo_set_line_width(cr, 25);
            cairo_stroke(cr);
            return;
    }
    cairo_set_source_rgba(cr, 1, 1, 1, kMarkAlpha);
    cairo_fill(cr);
}

}  // namespace art
