#pragma once
#include <cstdint>

namespace art {

// Deterministic value noise for textures: the same seed always gives the same image.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // A hash of the lattice point mapped to 0..1.
    double hash(int x, int y) const;
    // Smoothly interpolated noise in 0..1 with features about one unit apart.
    double value(double x, double y) const;
    // Sum of `octaves` layers of value noise, each twice as fine and half as strong; 0..1.
    double fractal(double x, double y, int octaves) const;

private:
    uint32_t seed_;
};

}  // namespace art
