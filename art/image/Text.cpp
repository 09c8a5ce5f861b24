/*
 * Turns strings into cairo outlines that are centred by their ink rather than by their advance
 * width. useFont sets the face and size on the context, and the other functions measure with
 * whatever is current there, so it has to run before them. The path functions only append an
 * outline; filling or stroking it is left to the caller.
 */
#include "art/image/Text.h"

#include <cmath>

namespace art::text {

void useFont(cairo_t* cr, Font font, double size) {
    const char* family = font == Font::SerifBold ? "DejaVu Serif" : "DejaVu Sans";
    auto weight = font == Font::Sans ? CAIRO_FONT_WEIGHT_NORMAL : CAIRO_FONT_WEIGHT_BOLD;
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size);
}

double inkWidth(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.width;
}

void centredPath(cairo_t* cr, const std::string& s, double cx, double y, double maxWidth) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double squeeze = (maxWidth > 0 && e.width > maxWidth) ? maxWidth / e.width : 1.0;
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, squeeze, 1);
    // Taking off the left bearing centres the ink instead of the pen: with bearing 2 and width 40
    // the pen starts at -22 and the ink spans -20 to 20.
    cairo_move_to(cr, -e.x_bearing - e.width / 2, 0);
    cairo_text_path(cr, s.c_str());
    // The path is not part of the state cairo saves, so the outline outlives the restore while the
    // squeeze does not.
    cairo_restore(cr);
}

void fittedPath(cairo_t* cr, const std::string& s, double cx, double top, double bottom,
                double maxWidth) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double sx = e.width > maxWidth ? maxWidth / e.width : 1.0;
    // Each axis shrinks on its own and neither grows: ink 40 high in a box of 30 gets sy 0.75
    // while sx can stay 1.
    const double sy = e.height > bottom - top ? (bottom - top) / e.height : 1.0;
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, sx, sy);
    // y_bearing is negative for ink above the baseline, so -30 puts the baseline 30 units below
    // the top, before scaling.
    cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing);
    cairo_text_path(cr, s.c_str());
    cairo_restore(cr);
}

}  // namespace art::text
