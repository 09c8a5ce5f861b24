/*
 * Does the arithmetic on sample buffers and writes a buffer out as a WAV file. A wave gets its
 * length once, at construction; other waves are then added into it, and it can be scaled, faded
 * and saved. Mixing does not limit the sum, so values beyond 1 stay in the buffer until normalize
 * scales them or save clips them.
 */
#include "art/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace art {
namespace {

// The lowest byte goes first, as WAV requires, whatever the byte order of the host.
void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}

void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

}  // namespace

Wave::Wave(double seconds) : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f) {}

void Wave::mix(const Wave& other, double atSeconds, double gain, bool wrap) {
    const auto start = static_cast<size_t>(std::lround(atSeconds * kRate));
    for (size_t i = 0; i < other.size(); ++i) {
        size_t j = start + i;
        if (j >= size()) {
            if (!wrap) break;
            // The modulo lets a sound longer than this buffer go round more than once.
            j %= size();
        }
        samples_[j] += static_cast<float>(other[i] * gain);
    }
}

double Wave::peak() const {
    double p = 0;
    for (float s : samples_) p = std::max(p, double(std::abs(s)));
    return p;
}

void Wave::normalize(double peakLevel) {
    const double p = peak();
    // A silent or empty wave stays as it is, which avoids a division by zero.
    if (p <= 0) return;
    for (float& s : samples_) s = static_cast<float>(s * peakLevel / p);
}

void Wave::fadeOut(double seconds) {
    const size_t n = std::min(size(), static_cast<size_t>(seconds * kRate));
    // Works backwards from the end: with n = 4 the last four samples are scaled by 3/4, 2/4, 1/4
    // and 0.
    for (size_t i = 0; i < n; ++i) samples_[size() - 1 - i] *= static_cast<float>(double(i) / n);
}

void Wave::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const auto bytes = static_cast<uint32_t>(size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes; one second of sound has 88200 data bytes and
    // gives 88236.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (float s : samples_) {
        // Clamping comes before the conversion, so a sample of 1.5 becomes 32767 instead of
        // overflowing int16_t.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put16(out, static_cast<uint16_t>(v));
    }
}

}  // namespace art
