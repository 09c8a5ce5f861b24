/*
 * Declares a source of synthesised effects without data members: names() fixes the valid indices,
 * and make runs the private builder for one of them.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "art/sound/Wave.h"

namespace art {

// The game's nine effects, named and numbered as the game's Sound enumeration.
class SoundBank {
public:
    struct Effect {
        std::string name;
        // Position in names(), from 0 to 8; make throws std::out_of_range for anything else.
        int index;
        Wave wave;
    };

    static const std::vector<std::string>& names();
    Effect make(int index) const;

private:
    // Shared by deal and move; the wave's length follows from slideSeconds.
    Wave cardLanding(uint32_t seed, double slideSeconds, double slideCutoff, double slideGain,
                     double snapHz, double thumpHz, double peak) const;
    Wave background() const;
    Wave buttonClick() const;
    Wave deal() const;
    Wave cannotMove() const;
    Wave move() const;
    Wave completeCard() const;
    Wave flip() const;
    Wave hint() const;
    Wave win() const;
};

}  // namespace art
