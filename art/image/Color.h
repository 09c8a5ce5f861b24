/*
 * Keeps an RGB colour as plain doubles, blends it at compile time and passes it to cairo with a
 * separate alpha.
 */
#pragma once
#include <cairo.h>

#include <cstdint>

namespace art {

// An RGB colour with components in 0..1.
struct Color {
    double r = 0, g = 0, b = 0;

    static constexpr Color hex(uint32_t rgb) {
        // Takes 0xRRGGBB: 0xe0b04a gives r = 224 / 255, about 0.88; bits above the low 24 are
        // ignored.
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
    // Mixes towards other by t (0 keeps this colour, 1 gives other).
    constexpr Color mix(Color other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    constexpr Color lighter(double t) const { return mix({1, 1, 1}, t); }
    constexpr Color darker(double t) const { return mix({0, 0, 0}, t); }
    // Nothing is clamped, so k above 1 can push components past 1.
    constexpr Color scaled(double k) const { return {r * k, g * k, b * k}; }

    constexpr bool operator==(const Color&) const = default;

    void use(cairo_t* cr, double alpha = 1.0) const { cairo_set_source_rgba(cr, r, g, b, alpha); }
    void addStop(cairo_pattern_t* p, double offset, double alpha = 1.0) const {
        cairo_pattern_add_color_stop_rgba(p, offset, r, g, b, alpha);
    }
};

}  // namespace art
