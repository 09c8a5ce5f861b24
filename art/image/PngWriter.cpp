/*
 * Writes a 32-bit cairo image surface to a PNG file one row at a time, reusing a single row
 * buffer. The opaque flag selects both the PNG colour type and the number of bytes convertRow
 * emits per pixel, and these two must agree. Failure to open the file and errors reported by
 * libpng both surface as std::runtime_error.
 */
#include "art/image/PngWriter.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

// Converts one premultiplied BGRA row (cairo's native little-endian layout) to RGB or RGBA.
void convertRow(const uint8_t* src, int width, bool opaque, uint8_t* dst) {
    const auto* pixels = reinterpret_cast<const uint32_t*>(src);
    for (int x = 0; x < width; ++x) {
        uint32_t p = pixels[x];
        uint32_t a = p >> 24;
        uint32_t rgb[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
        // Undoes the premultiplication with rounding: colour 64 at alpha 128 becomes (64 * 255 +
        // 64) / 128 = 128. Zero alpha is skipped to avoid dividing by zero, and opaque output
        // keeps the stored colour.
        for (uint32_t& c : rgb) c = (opaque || a == 0) ? c : (c * 255 + a / 2) / a;
        for (uint32_t c : rgb) *dst++ = static_cast<uint8_t>(c > 255 ? 255 : c);
        if (!opaque) *dst++ = static_cast<uint8_t>(a);
    }
}

}  // namespace

void PngWriter::write(cairo_surface_t* surface, const std::string& path, bool opaque) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);

    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 at first; a later libpng error jumps back here with a nonzero value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("png encoding failed for " + path);
    }
    png_init_io(png, file);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, width, height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Four bytes per pixel is enough for both RGBA and the shorter RGB rows.
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        // Rows are found by stride, since cairo may pad them beyond width * 4 bytes.
        convertRow(data + static_cast<size_t>(y) * stride, width, opaque, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

}  // namespace art
