/*
 * Computes table backgrounds pixel by pixel instead of drawing shapes. paint picks a felt or the
 * wood, each of which hands fillPixels a function from pixel position to colour, and pack turns
 * that colour into a 32-bit pixel. The noise seeds are fixed, so a given index always yields the
 * same picture. The shading is measured against kSize, so the canvas should be kSize square.
 */
#include "art/image/TablePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/image/Color.h"
#include "art/image/Noise.h"

namespace art {
namespace {

uint32_t pack(Color c) {
    auto channel = [](double v) {
        // Clamping matters because the shading may push a channel past 1; adding 0.5 rounds to
        // nearest, so 0.5 becomes 128.
        return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
    };
    return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Darkens towards the corners: 1 in the middle, about 0.55 in the corners.
double vignette(double x, double y) {
    const double dx = x / TablePainter::kSize - 0.5, dy = y / TablePainter::kSize - 0.5;
    return 1.0 - 0.9 * std::pow(dx * dx + dy * dy, 1.1);
}

template <typename Shade>
void fillPixels(Canvas& canvas, Shade shade) {
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or
    // it may work with stale contents.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) row[x] = pack(shade(x, y));
    }
    cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace

void TablePainter::paint(Canvas& canvas, int index) const {
    switch (index) {
        case 0: paintFelt(canvas, 0x2f8a4c, 0x145a30, 11); break;
        case 1: paintFelt(canvas, 0x2a6cb0, 0x123d73, 23); break;
        case 2: paintFelt(canvas, 0x9a2a3c, 0x561220, 37); break;
        // Any index other than 0, 1 or 2 gives wood, including negative ones.
        default: paintWood(canvas); break;
    }
}

void TablePainter::paintFelt(Canvas& canvas, uint32_t centre, uint32_t edge, uint32_t seed) const {
    const Noise noise(seed);
    const Color inner = Color::hex(centre), outer = Color::hex(edge);
    fillPixels(canvas, [&](int x, int y) {
        const double dx = x / double(kSize) - 0.5, dy = y / double(kSize) - 0.45;
        // The blend centre lies slightly above the middle, and t reaches the full edge colour at a
        // distance of 0.625.
        const double t = std::min(1.0, std::sqrt(dx * dx + dy * dy) * 1.6);
        // Soft cloudy mottling plus a fine, quantised grain so the file stays compact.
        const double mottle = (noise.fractal(x / 160.0, y / 160.0, 3) - 0.5) * 0.10;
        // Integer halving gives each 2 x 2 block one value, and the floor reduces it to steps of
        // -0.015, 0 and 0.015.
        const double grain = (std::floor(noise.hash(x / 2, y / 2) * 3) / 2 - 0.5) * 0.03;
        return inner.mix(outer, t).scaled((1 + mottle + grain) * vignette(x, y));
    });
}

void TablePainter::paintWood(Canvas& canvas) const {
    const Noise noise(71);
    const Color light = Color::hex(0x7a4a2a), dark = Color::hex(0x3b2112);
    // Five planks of 256 pixels each.
    const int plank = kSize / 5;
    fillPixels(canvas, [&](int x, int y) {
        const int p = x / plank;
        const double local = x - p * plank;
        // Grain lines run down each plank and wander with low-frequency noise.
        const double warp = noise.fractal(x / 90.0, y / 700.0 + p * 7.3, 3) * 9;
        const double grain = 0.5 + 0.5 * std::sin((local / 7.0) + warp * 2.2 + p * 1.7);
        const double streak = noise.fractal(x / 6.0, y / 220.0 + p * 3.1, 2);
        // The hash term gives each plank its own overall tone, and t stays between 0.35 and 0.85.
        double t = 0.35 + 0.35 * grain * streak + 0.15 * noise.hash(p, 3);
        Color c = dark.mix(light, t);
        if (local < 3 || local > plank - 2) c = c.darker(0.55);  // seams between planks
        return c.scaled(vignette(x, y));
    });
}

}  // namespace art
