#include "art/image/AppIconPainter.h"

#include "art/image/LogoPainter.h"
#include "art/image/Shapes.h"

namespace art {
namespace {

// The icon is laid out on a 256-unit square; the tile leaves the usual margin around it.
constexpr double kUnits = 256;
constexpr double kTileInset = 12, kTileRadius = 44;
// The logo's fan spans about 375 x 255 of its own units around (512, 170).
constexpr double kFanScale = 0.56, kFanCentreX = 512, kFanCentreY = 170;

}  // namespace

void AppIconPainter::paint(Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_scale(cr, canvas.width() / kUnits, canvas.height() / kUnits);
    const double side = kUnits - 2 * kTileInset;
    shapes::roundedRect(cr, kTileInset, kTileInset, side, side, kTileRadius);
    cairo_pattern_t* felt = cairo_pattern_create_radial(128, 110, 10, 128, 128, 170);
    Color::hex(0x2f8a4c).addStop(felt, 0);
    Color::hex(0x145a30).addStop(felt, 1);
    cairo_set_source(cr, felt);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(felt);
    Color::hex(0x0c3a1e).use(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);

    cairo_translate(cr, kUnits / 2, kUnits / 2);
    cairo_scale(cr, kFanScale, kFanScale);
    cairo_translate(cr, -kFanCentreX, -kFanCentreY);
    LogoPainter().paintFan(cr);
    cairo_restore(cr);
}

}  // namespace art
