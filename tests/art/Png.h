/*
 * Reads a PNG through cairo into a plain pixel array that tests can index by column and row, so
 * the cairo surface lives no longer than the call.
 */
#pragma once
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace arttest {

// A decoded PNG: premultiplied ARGB pixels, row by row; empty when the file does not decode.
struct Png {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline Png decode(const std::filesystem::path& path) {
    Png png;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        png.width = cairo_image_surface_get_width(s);
        png.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < png.height; ++y) {
            // The stride counts bytes and may exceed width * 4, so width pixels are copied from
            // each row start and padding is left behind.
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            png.pixels.insert(png.pixels.end(), row, row + png.width);
        }
    }
    // On failure cairo returns an error surface, not null, so this runs on both paths.
    cairo_surface_destroy(s);
    return png;
}

}  // namespace arttest
