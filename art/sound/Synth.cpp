/*
 * Generates single sound layers sample by sample at Wave::kRate: filtered noise for snap and
 * slide, sums of sines for sweep, bell and pad. Every noise sample advances state_, so a noisy
 * layer depends on the noise drawn earlier from the same Synth, and reordering such calls changes
 * the sound. The noisy layers are normalised after filtering, because a filter takes away an
 * amount of level that varies with its settings. The tonal layers are returned as summed and may
 * peak above 1.
 */
#include "art/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr double kTwoPi = 2 * M_PI;

// A straight rise to 1 over attack, then an exponential fall that reaches 0.37 one decay later. An
// attack of 0 starts at full level and avoids dividing by zero; decay must be positive.
double envelope(double t, double attack, double decay) {
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-std::max(0.0, t - attack) / decay);
}

// A band-pass biquad (constant peak gain), processed in place.
void bandPass(Wave& w, double centreHz, double q) {
    // A higher q gives a narrower band around centreHz, which has to stay below half the sample
    // rate.
    const double omega = kTwoPi * centreHz / Wave::kRate, alpha = std::sin(omega) / (2 * q);
    const double a0 = 1 + alpha, b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(omega) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        // The coefficient of x1 is zero in this filter, so x1 is kept only to become x2 for the
        // next sample.
        const double x = w[i], y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        w[i] = static_cast<float>(y);
    }
}

void lowPass(Wave& w, double cutoffHz) {
    const double k = 1 - std::exp(-kTwoPi * cutoffHz / Wave::kRate);
    double y = 0;
    // Each output moves the fraction k of the way towards the input, so fast changes are smoothed
    // out; k stays between 0 and 1 for any positive cutoff.
    for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>(y += k * (w[i] - y));
}

}  // namespace

double Synth::noise() {
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat after short periods in this kind of generator, and maps
    // the other 24 to the range from -1 to just below 1.
    return (state_ >> 8) / double(1 << 24) * 2 - 1;
}

Wave Synth::snap(double seconds, double centreHz, double q, double attack, double decay) {
    Wave w(seconds);
    for (size_t i = 0; i < w.size(); ++i) {
        w[i] = static_cast<float>(noise() * envelope(double(i) / Wave::kRate, attack, decay));
    }
    bandPass(w, centreHz, q);
    w.normalize(1.0);
    return w;
}

Wave Synth::slide(double seconds, double cutoffHz) {
    Wave w(seconds);
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / w.size();
        // The squared sine starts at zero and returns to it, so the slide has no click at its
        // ends; the last factor weakens the later half.
        w[i] = static_cast<float>(noise() * std::pow(std::sin(M_PI * t), 2) * (1 - 0.5 * t));
    }
    lowPass(w, cutoffHz);
    // A second pass doubles the steepness of the cutoff.
    lowPass(w, cutoffHz);
    w.normalize(1.0);
    return w;
}

Wave Synth::sweep(double seconds, double fromHz, double toHz, double decay) {
    Wave w(seconds);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / Wave::kRate;
        // The pitch closes in on toHz with a time constant of 30% of the length, so about 3.6% of
        // the gap is left at the end: 1500 to 900 finishes near 921 Hz.
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / (seconds * 0.3));
        // Adding up the phase keeps the wave continuous while the pitch moves; multiplying the
        // changing hz by t would bend the pitch wrongly.
        phase += kTwoPi * hz / Wave::kRate;
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
        w[i] = static_cast<float>(tone * envelope(t, 0.004, decay));
    }
    return w;
}

Wave Synth::bell(double seconds, double hz, const std::vector<std::pair<double, double>>& partials,
                 double decay) {
    Wave w(seconds);
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / Wave::kRate;
        double v = 0;
        for (const auto& [ratio, gain] : partials) {
            // Higher partials die away sooner: at decay 0.28 the partial with ratio 2.76 has a
            // decay of about 0.1 s, so the tone mellows as it rings.
            v += gain * std::sin(kTwoPi * hz * ratio * t) * envelope(t, 0.002, decay / ratio);
        }
        w[i] = static_cast<float>(v);
    }
    // The exponential never quite reaches zero, so the last 10 ms are faded to avoid a click at
    // the cut.
    w.fadeOut(0.01);
    return w;
}

Wave Synth::pad(double seconds, double hz) {
    Wave w(seconds);
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = double(i) / Wave::kRate;
        // Rises from zero to full level at the middle and falls back, which lets overlapping pads
        // blend into each other.
        const double swell = std::pow(std::sin(M_PI * t / seconds), 2);
        const double shimmer = 1 + 0.15 * std::sin(kTwoPi * 0.7 * t);
        const double v = std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2 * hz * t + 0.5) +
                         0.1 * std::sin(kTwoPi * 3 * hz * t);
        w[i] = static_cast<float>(v * swell * shimmer);
    }
    return w;
}

}  // namespace art
