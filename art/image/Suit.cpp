/*
 * Holds the suit outlines, names and inks. Each outline is drawn in a unit square around the
 * origin, with y pointing down, and suitPath moves and scales it to the requested place. drawSuit
 * adds rotation and a shaded fill on top of that. A new suit needs an outline and a case in both
 * switches, and isRed decides its default ink.
 */
#include "art/image/Suit.h"

#include <cmath>

namespace art {
namespace {

void spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.5, -0.14, 0.47, 0.12);
    cairo_curve_to(cr, 0.45, 0.34, 0.2, 0.38, 0.05, 0.23);
    cairo_curve_to(cr, 0.07, 0.37, 0.13, 0.46, 0.25, 0.5);
    cairo_line_to(cr, -0.25, 0.5);
    cairo_curve_to(cr, -0.13, 0.46, -0.07, 0.37, -0.05, 0.23);
    cairo_curve_to(cr, -0.2, 0.38, -0.45, 0.34, -0.47, 0.12);
    cairo_curve_to(cr, -0.5, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void heart(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.26);
    cairo_curve_to(cr, 0.08, -0.5, 0.5, -0.54, 0.5, -0.16);
    cairo_curve_to(cr, 0.5, 0.1, 0.16, 0.28, 0, 0.5);
    cairo_curve_to(cr, -0.16, 0.28, -0.5, 0.1, -0.5, -0.16);
    cairo_curve_to(cr, -0.5, -0.54, -0.08, -0.5, 0, -0.26);
    cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.15, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.15, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.15, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.15, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

// Three round lobes, a square that closes the gap between them and a flared stem. The parts
// overlap and all run clockwise, so the winding fill rule merges them; with even-odd the overlaps
// would become holes.
void club(cairo_t* cr) {
    const double r = 0.215;
    const double lobes[3][2] = {{0, -0.28}, {-0.255, 0.07}, {0.255, 0.07}};
    for (const auto& c : lobes) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c[0], c[1], r, 0, 2 * M_PI);
        cairo_close_path(cr);
    }
    cairo_move_to(cr, -0.1, -0.1);
    cairo_line_to(cr, 0.1, -0.1);
    cairo_line_to(cr, 0.1, 0.1);
    cairo_line_to(cr, -0.1, 0.1);
    cairo_close_path(cr);
    cairo_move_to(cr, 0.045, 0.05);
    cairo_curve_to(cr, 0.06, 0.3, 0.12, 0.44, 0.25, 0.5);
    cairo_line_to(cr, -0.25, 0.5);
    cairo_curve_to(cr, -0.12, 0.44, -0.06, 0.3, -0.045, 0.05);
    cairo_close_path(cr);
}

}  // namespace

std::string suitName(Suit suit) {
    switch (suit) {
        case Suit::Spade: return "spade";
        case Suit::Club: return "club";
        case Suit::Diamond: return "diamond";
        case Suit::Heart: return "heart";
    }
    return "";
}

bool isRed(Suit suit) { return suit == Suit::Diamond || suit == Suit::Heart; }

// The four-colour palette replaces only clubs and diamonds; spades and hearts fall through to the
// usual black and red.
Color suitColor(Suit suit, Palette palette) {
    if (palette == Palette::FourColour && suit == Suit::Club) return Color::hex(0x0f8975);
    if (palette == Palette::FourColour && suit == Suit::Diamond) return Color::hex(0x2f6fe0);
    return isRed(suit) ? Color::hex(0xd21f2b) : Color::hex(0x1d1f26);
}

void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (suit) {
        case Suit::Spade: spade(cr); break;
        case Suit::Club: club(cr); break;
        case Suit::Diamond: diamond(cr); break;
        case Suit::Heart: heart(cr); break;
    }
    // The points are already transformed, so the path survives the restore, and a later stroke
    // uses the caller's line width unscaled.
    cairo_restore(cr);
}

// Fills whatever path is current, so the path should be empty on entry; anything left in it would
// be painted in the suit's ink too.
void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, double rotation,
              Palette palette) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotation);
    suitPath(cr, suit, 0, 0, size);
    Color ink = suitColor(suit, palette);
    // Set up after the rotation, the gradient turns with the symbol, so the highlight stays at the
    // symbol's own top even when it is upside down. The plain ink sits at 0.55, just below the
    // middle.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -size / 2, 0, size / 2);
    ink.lighter(0.12).addStop(p, 0);
    ink.addStop(p, 0.55);
    ink.darker(0.1).addStop(p, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

}  // namespace art
