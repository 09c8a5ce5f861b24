#pragma once
#include <string>
#include <vector>

namespace art {

// A mono sound at 44.1 kHz held as floating-point samples in -1..1.
class Wave {
public:
    static constexpr int kRate = 44100;

    explicit Wave(double seconds);

    size_t size() const { return samples_.size(); }
    double seconds() const { return double(size()) / kRate; }
    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }

    // Adds `other` starting at `atSeconds`, scaled by gain; with wrap the tail re-enters at the
    // start, so a looping sound has no seam.
    void mix(const Wave& other, double atSeconds, double gain = 1.0, bool wrap = false);
    // Scales so that the loudest sample reaches `peak`.
    void normalize(double peak);
    double peak() const;
    // Ramps the last `seconds` down to silence so the sound never ends with a click.
    void fadeOut(double seconds);
    // Writes 16-bit PCM mono WAV.
    void save(const std::string& path) const;

private:
    std::vector<float> samples_;
};

}  // namespace art
