/*
 * Creates an ARGB32 image surface with a best-quality cairo context on it, and hands the surface
 * to PngWriter on save.
 */
#include "art/image/Canvas.h"

#include "art/image/PngWriter.h"

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::save(const std::string& path, bool opaque) {
    // Finishes pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    PngWriter::write(surface_, path, opaque);
}

}  // namespace art
