#pragma once
#include <cstdint>
#include <vector>

#include "art/sound/Wave.h"

namespace art {

// Building blocks for the effects: filtered noise bursts, bell tones and pitch sweeps.
class Synth {
public:
    explicit Synth(uint32_t seed) : state_(seed) {}

    // A noise burst band-passed around `centreHz`, with a fast attack and exponential decay.
    Wave snap(double seconds, double centreHz, double q, double attack, double decay);
    // Noise that swells and fades, low-passed: the rustle of a card sliding on felt.
    Wave slide(double seconds, double cutoffHz);
    // A sine gliding from `fromHz` to `toHz` with an exponential decay.
    Wave sweep(double seconds, double fromHz, double toHz, double decay);
    // A struck tone: partials as (ratio, gain) pairs, higher partials dying faster.
    Wave bell(double seconds, double hz, const std::vector<std::pair<double, double>>& partials,
              double decay);
    // A soft sustained chord tone with slow swell in and out, for the background pad.
    Wave pad(double seconds, double hz);

private:
    double noise();
    uint32_t state_;
};

}  // namespace art
