/*
 * Paints interface pieces with cairo in layers from back to front, with sizes taken from the
 * canvas. A layer is usually a path from the shapes helpers or a local one, followed by a fill or
 * a stroke; both clear the path, so a shape that needs several layers is traced anew for each. The
 * glow differs, as it computes every pixel itself and writes to the surface memory. The painter
 * keeps no state between calls, but source colour and line width stay set on the canvas context.
 */
#include "art/image/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/image/Shapes.h"

namespace art {
namespace {

void buttonPath(cairo_t* cr, double x, double y, double w, double h, bool round) {
    if (round) {
        shapes::circle(cr, x + w / 2, y + h / 2, std::min(w, h) / 2);
    } else {
        // The corner radius follows the height up to a cap of 34: a height of 65 gives 25, and
        // anything above 88.4 gets 34.
        shapes::roundedRect(cr, x, y, w, h, std::min(h / 2.6, 34.0));
    }
}

}  // namespace

const std::vector<UiPainter::Swatch>& UiPainter::buttonColors() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<Swatch> colors = {
        {"green", Color::hex(0x3cb44b)},  {"blue", Color::hex(0x2f80ed)},
        {"orange", Color::hex(0xf2994a)}, {"red", Color::hex(0xe0434f)},
        {"purple", Color::hex(0x9b51e0)}, {"grey", Color::hex(0x8a94a6)},
        {"gold", Color::hex(0xf2c233)}};
    return colors;
}

void UiPainter::paintButton(Canvas& canvas, Color base, bool round) const {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double lip = h * 0.07;  // the darker edge under the face gives depth
    // The dark body sits one lip lower than the face painted over it, so only a strip along the
    // bottom stays visible: at h 100 the body spans 9 to 98 and the face 2 to 91.
    buttonPath(cr, 2, 2 + lip, w - 4, h - 4 - lip, round);
    base.darker(0.35).use(cr);
    cairo_fill(cr);
    buttonPath(cr, 2, 2, w - 4, h - 4 - lip, round);
    shapes::fillVertical(cr, 2, h - lip, base.lighter(0.25), base.darker(0.08));
    // Glossy highlight over the upper half.
    cairo_save(cr);
    buttonPath(cr, 2, 2, w - 4, h - 4 - lip, round);
    // Keeps the highlight inside the face outline. The clip also uses up the path, and it lasts
    // until the restore below.
    cairo_clip(cr);
    buttonPath(cr, w * 0.06, h * 0.07, w * 0.88, (h - lip) * 0.48, round);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, h * 0.07, 0, h * 0.5);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up the one from its
    // creation.
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
    // Inset by one more unit than the face, so the 2 wide stroke, which is centred on its path,
    // ends on the face edge instead of spilling over it.
    buttonPath(cr, 3, 3, w - 6, h - 6 - lip, round);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void UiPainter::paintPanel(Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // Eight nested rectangles, largest first, each add a faint black. Where all eight overlap the
    // alpha builds up to 1 - 0.965^8, about 0.25, and it thins out towards the rim. Their bottom
    // edge is at h - 14 + i against h - 20 for the panel, so the shadow hangs lower.
    for (int i = 8; i > 0; --i) {  // soft drop shadow
        shapes::roundedRect(cr, 16 - i, 22 - i, w - 32 + 2 * i, h - 36 + 2 * i, 40 + i);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.035);
        cairo_fill(cr);
    }
    shapes::roundedRect(cr, 16, 16, w - 32, h - 36, 40);
    shapes::fillVertical(cr, 16, h - 20, Color::hex(0xfffdf6), Color::hex(0xf1e9d6));
    shapes::roundedRect(cr, 16, 16, w - 32, h - 36, 40);
    Color::hex(0xd9a441).use(cr);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    shapes::roundedRect(cr, 30, 30, w - 60, h - 64, 28);
    Color::hex(0xd9a441).use(cr, 0.5);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void UiPainter::paintRibbon(Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const Color red = Color::hex(0xd63b45);
    for (int side = 0; side < 2; ++side) {  // folded tails behind the band
        // Side 0 is the left tail and side 1 its mirror image. dir points from the outer edge to
        // the middle, so the notch cuts inwards on both sides.
        const double x0 = side ? w - 4 : 4, x1 = side ? w - 70 : 70, dir = side ? -1 : 1;
        cairo_move_to(cr, x0, h * 0.3);
        cairo_line_to(cr, x1, h * 0.3);
        cairo_line_to(cr, x1, h * 0.95);
        cairo_line_to(cr, x0, h * 0.95);
        cairo_line_to(cr, x0 + dir * 22, h * 0.62);
        cairo_close_path(cr);
        red.darker(0.3).use(cr);
        cairo_fill(cr);
    }
    // The band starts at 44 while the tails reach in to 70, so it covers their inner ends and has
    // to be painted after them.
    shapes::roundedRect(cr, 44, 4, w - 88, h * 0.74, 14);
    shapes::fillVertical(cr, 4, h * 0.78, red.lighter(0.2), red.darker(0.12));
    shapes::roundedRect(cr, 52, 12, w - 104, h * 0.74 - 16, 10);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.6);
    cairo_set_line_width(cr, 3);
    const double dash[] = {10, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern is context state that a later stroke on this canvas would inherit, so solid
    // lines are set again.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void UiPainter::paintBarTrack(Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    // The radius is half of the inset height h - 2, which makes both ends of the bar semicircles.
    shapes::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    shapes::fillVertical(cr, 0, h, Color::hex(0x1b2430), Color::hex(0x334155));
    shapes::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void UiPainter::paintBarFill(Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    shapes::roundedRect(cr, 4, 4, w - 8, h - 8, h / 2 - 4);
    shapes::fillVertical(cr, 4, h - 4, Color::hex(0x9be15d), Color::hex(0x2fa84f));
    shapes::roundedRect(cr, 10, 7, w - 20, (h - 8) * 0.35, (h - 8) * 0.17);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

void UiPainter::paintGlow(Canvas& canvas, double cardWidth, double cardHeight,
                          double radius) const {
    // Alpha falls off with the distance outside the card's rounded rectangle.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    // Half size of the rectangle left after taking the radius off each side. The distance to it,
    // minus the radius, is the distance to the rounded edge, so corners need no case of their own.
    const double hx = cardWidth / 2 - radius, hy = cardHeight / 2 - radius;
    // The side margin is the fade length, so the glow reaches zero at the left and right canvas
    // edges. With a spread of 60, a pixel 30 outside the card gets 0.5^1.6, about 0.33.
    const double spread = (canvas.width() - cardWidth) / 2;
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const double qx = std::max(std::abs(x + 0.5 - cx) - hx, 0.0);
            const double qy = std::max(std::abs(y + 0.5 - cy) - hy, 0.0);
            const double d = std::hypot(qx, qy) - radius;  // signed distance to the card edge
            double a = d < 0 ? 1.0 : std::pow(std::max(0.0, 1 - d / spread), 1.6);
            // Inside the edge the alpha drops from 1 to 0 over 14 pixels, so d = -7 halves it. The
            // glow thus runs a little way under the card's border.
            if (d < -14) a = 0;  // leave the card itself clear
            else if (d < 0) a *= (d + 14) / 14;
            // Colour channels are scaled by alpha and so never exceed it, as premultiplied pixels
            // require: alpha 128 gives red 128, green 107 and blue 40.
            const auto alpha = static_cast<uint32_t>(a * 255);
            // Premultiplied warm yellow.
            row[x] = alpha << 24 | (alpha * 255 / 255) << 16 | (alpha * 214 / 255) << 8 |
                     (alpha * 80 / 255);
        }
    }
    // Cairo has to be told about pixels written directly before it uses the surface again; the
    // flush before the loop is the matching step for drawing still pending.
    cairo_surface_mark_dirty(canvas.surface());
}

void UiPainter::paintShape(Canvas& canvas, const std::string& shape) const {
    cairo_t* cr = canvas.cr();
    // Both axes are derived from the width, so the shapes are laid out for a square canvas.
    const double s = canvas.width(), c = s / 2;
    if (shape == "star") shapes::star(cr, c, c * 1.06, c * 0.96, c * 0.42, 5);
    if (shape == "heart") shapes::heart(cr, c, c * 1.02, s * 0.94);
    if (shape == "square") shapes::roundedRect(cr, s * 0.1, s * 0.1, s * 0.8, s * 0.8, s * 0.12);
    if (shape == "circle") shapes::circle(cr, c, c, c * 0.92);
    // A name that matches none of the four adds no path, and the fill then paints nothing.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void UiPainter::paintSparkle(Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    cairo_pattern_t* halo = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
    cairo_set_source(cr, halo);
    // Beyond radius c the gradient keeps its last stop, which is fully transparent, so painting
    // the whole canvas leaves the corners untouched.
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    shapes::star(cr, c, c, c * 0.98, c * 0.14, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void UiPainter::paintConfetti(Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    shapes::roundedRect(cr, 1, 1, w - 2, h - 2, h * 0.2);
    shapes::fillVertical(cr, 0, h, Color::hex(0xffffff), Color::hex(0xd8d8d8));
}

}  // namespace art
