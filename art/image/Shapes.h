#pragma once
#include <cairo.h>

#include "art/image/Color.h"

namespace art {

// Reusable path builders; each appends a closed sub-path to the current path.
namespace shapes {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
void circle(cairo_t* cr, double cx, double cy, double r);
// A closed polygon through xy pairs whose corners are rounded with radius r.
void roundedPolygon(cairo_t* cr, const double* xy, int count, double r);
void heart(cairo_t* cr, double cx, double cy, double size);
// Fills the current path with a vertical gradient from top to bottom colour stops.
void fillVertical(cairo_t* cr, double y0, double y1, Color top, Color bottom);

}  // namespace shapes
}  // namespace art
