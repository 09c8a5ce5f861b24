#pragma once
#include <cairo.h>

#include <string>

namespace art {

// Encodes a cairo ARGB32 surface as a PNG file with straight (not premultiplied) alpha.
class PngWriter {
public:
    static void write(cairo_surface_t* surface, const std::string& path, bool opaque);
};

}  // namespace art
