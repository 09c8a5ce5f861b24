/*
 * Builds smooth noise in layers: hash gives each lattice point a fixed pseudo-random value, value
 * blends the four points around a position, and fractal averages several scales of that.
 */
#include "art/image/Noise.h"

#include <cmath>

namespace art {

double Noise::hash(int x, int y) const {
    uint32_t h = seed_ ^ (static_cast<uint32_t>(x) * 0x27d4eb2du) ^
                 (static_cast<uint32_t>(y) * 0x165667b1u);
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

double Noise::value(double x, double y) const {
    // Using floor keeps fx within 0..1 for negative input too: -0.25 gives x0 = -1 and fx = 0.75.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = hash(x0, y0) + (hash(x0 + 1, y0) - hash(x0, y0)) * sx;
    const double bottom = hash(x0, y0 + 1) + (hash(x0 + 1, y0 + 1) - hash(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

double Noise::fractal(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += value(x, y) * weight;
        total += weight;
        weight *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the result in 0..1; octaves
    // must be at least 1.
    return sum / total;
}

}  // namespace art
