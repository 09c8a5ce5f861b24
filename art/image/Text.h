#pragma once
#include <cairo.h>

#include <string>

namespace art::text {

enum class Font { Sans, SansBold, SerifBold };

void useFont(cairo_t* cr, Font font, double size);
// Width of the ink of `s` in the current font.
double inkWidth(cairo_t* cr, const std::string& s);
// Appends the outline of `s` to the path, its ink centred on cx, baseline at y,
// squeezed horizontally when wider than maxWidth (0: no limit).
void centredPath(cairo_t* cr, const std::string& s, double cx, double y, double maxWidth = 0);

// Appends the outline of `s` with its ink top at `top`, centred on cx, shrunk to fit within
// maxWidth and within the height down to `bottom` (so descenders like J's hook stay in the box).
void fittedPath(cairo_t* cr, const std::string& s, double cx, double top, double bottom,
                double maxWidth);

}  // namespace art::text
