/*
 * Builds nine game sounds in memory by mixing layers from a Synth into a Wave. make is the way in:
 * one index selects both the builder and the name, and the result leaves as an Effect. The
 * builders share a pattern: a local Synth with its own fixed seed, a wave of fixed length, layers
 * mixed in at a start time and gain, and the peak set last. Because each Synth is local, a sound
 * does not depend on which others were made before it.
 */
#include "art/sound/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/sound/Synth.h"

namespace art {
namespace {

// Partials of a bright glassy chime and of a rounder marimba-like tone.
const std::vector<std::pair<double, double>> kChime = {{1, 1}, {2.76, 0.35}, {5.4, 0.12}};
// Pairs hold a frequency ratio and a gain, as Synth::bell reads them. Ratios 2 and 4 are octaves,
// which blend in, while 2.76 and 5.4 in the chime fall between the harmonics.
const std::vector<std::pair<double, double>> kMallet = {{1, 1}, {2, 0.2}, {4, 0.06}};

// Twelve semitones double the frequency: -12 gives 220 Hz and 3 gives about 523 Hz.
double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace

const std::vector<std::string>& SoundBank::names() {
    static const std::vector<std::string> list = {"BackGround", "ButtonClick", "Deal",
                                                  "CannotMove", "Move",        "CompleteCard",
                                                  "Flip",       "Hint",        "Win"};
    return list;
}

SoundBank::Effect SoundBank::make(int index) const {
    using Maker = Wave (SoundBank::*)() const;
    // The order must match names(), and both lists must be equally long, since the range check
    // below uses the size of names() to guard this table.
    static const Maker makers[] = {&SoundBank::background, &SoundBank::buttonClick,
                                   &SoundBank::deal,       &SoundBank::cannotMove,
                                   &SoundBank::move,       &SoundBank::completeCard,
                                   &SoundBank::flip,       &SoundBank::hint,
                                   &SoundBank::win};
    if (index < 0 || index >= static_cast<int>(names().size())) {
        throw std::out_of_range("no sound " + std::to_string(index));
    }
    Wave wave = (this->*makers[index])();
    // The fade lasts 20 ms, or a quarter of the sound when it is shorter than 80 ms: the click of
    // 0.06 s gets 15 ms.
    if (index != 0) wave.fadeOut(std::min(0.02, wave.seconds() / 4));  // the loop needs no fade
    return {names()[index], index, std::move(wave)};
}

Wave SoundBank::cardLanding(uint32_t seed, double slideSeconds, double slideCutoff,
                            double slideGain, double snapHz, double thumpHz, double peak) const {
    // A card sliding over the felt, then the snap and soft thump of it landing.
    Synth synth(seed);
    // The card lands before its slide has died away, so the two noises overlap. A slide of 0.13 s
    // lands at 0.1105 s, and the wave lasts 0.1855 s, enough for the 0.07 s snap.
    const double land = slideSeconds * 0.85;
    Wave w(land + 0.075);
    w.mix(synth.slide(slideSeconds, slideCutoff), 0, slideGain);
    w.mix(synth.snap(0.07, snapHz, 0.85, 0.001, 0.011), land, 1.0);
    w.mix(synth.sweep(0.055, thumpHz, thumpHz * 0.68, 0.013), land, 0.28);
    // Setting the peak last makes the gains above purely relative, so changing one shifts the
    // balance and not the final level.
    w.normalize(peak);
    return w;
}

Wave SoundBank::background() const {
    // Four soft chords, two seconds each, that wrap around into a seamless eight-second loop.
    Synth synth(1);
    Wave loop(8.0);
    const int chords[4][3] = {{-9, -5, -2}, {-12, -8, -5}, {-7, -3, 0}, {-10, -5, -1}};
    for (int c = 0; c < 4; ++c) {
        // Each pad lasts 3 s and starts half a second before its 2 s slot, so neighbouring chords
        // overlap by one second. The first starts at -0.5 and the last ends at 8.5; wrapping joins
        // these ends across the loop point.
        for (int semitone : chords[c]) loop.mix(synth.pad(3.0, note(semitone)), c * 2.0 - 0.5, 1, true);
        // The first note of the chord again, an octave lower, as a bass.
        loop.mix(synth.pad(3.0, note(chords[c][0] - 12)), c * 2.0 - 0.5, 0.8, true);
    }
    loop.normalize(0.3);
    return loop;
}

Wave SoundBank::buttonClick() const {
    Synth synth(2);
    Wave w(0.06);
    w.mix(synth.sweep(0.06, 1500, 900, 0.012), 0, 0.8);
    w.mix(synth.snap(0.02, 5000, 1.2, 0.0005, 0.003), 0, 0.3);
    w.normalize(0.55);
    return w;
}

Wave SoundBank::deal() const { return cardLanding(3, 0.05, 2500, 0.35, 2800, 240, 0.6); }

Wave SoundBank::cannotMove() const {
    Synth synth(4);
    Wave w(0.3);
    w.mix(synth.sweep(0.3, 260, 150, 0.07), 0, 1.0);
    // Start and end are both 1.5 times those of the first sweep, so the two glide down a fifth
    // apart all the way.
    w.mix(synth.sweep(0.3, 390, 225, 0.05), 0, 0.25);
    w.normalize(0.5);
    return w;
}

// Slower and duller than deal: the slide lasts 0.13 s against 0.05 s, and its cutoff, the snap and
// the thump all lie lower.
Wave SoundBank::move() const { return cardLanding(5, 0.13, 1800, 0.45, 2200, 200, 0.55); }

Wave SoundBank::completeCard() const {
    Synth synth(6);
    Wave w(0.8);
    w.mix(synth.snap(0.05, 2600, 0.9, 0.001, 0.01), 0, 0.5);
    w.mix(synth.bell(0.7, note(19), kChime, 0.28), 0.01, 0.8);
    // Seven semitones, a fifth, above the first bell and 80 ms later. It ends at 0.79 s, just
    // inside the wave.
    w.mix(synth.bell(0.7, note(26), kChime, 0.3), 0.09, 0.7);
    w.normalize(0.5);
    return w;
}

Wave SoundBank::flip() const {
    Synth synth(7);
    Wave w(0.12);
    w.mix(synth.slide(0.06, 4000), 0, 0.3);
    w.mix(synth.snap(0.05, 3800, 1.1, 0.0008, 0.008), 0.02, 0.8);
    // The second snap is lower and louder than the one 40 ms earlier, and it ends exactly with the
    // wave at 0.12 s.
    w.mix(synth.snap(0.06, 2400, 0.9, 0.001, 0.011), 0.06, 1.0);
    w.normalize(0.6);
    return w;
}

Wave SoundBank::hint() const {
    Synth synth(8);
    Wave w(0.6);
    w.mix(synth.bell(0.4, note(10), kMallet, 0.16), 0, 0.8);
    w.mix(synth.bell(0.5, note(17), kMallet, 0.2), 0.12, 0.8);
    w.normalize(0.4);
    return w;
}

Wave SoundBank::win() const {
    // A rising major arpeggio ending on a ringing chord with a few sparkles on top.
    Synth synth(9);
    Wave w(2.3);
    const int arpeggio[] = {3, 7, 10, 15, 19};
    for (int i = 0; i < 5; ++i) w.mix(synth.bell(0.9, note(arpeggio[i]), kMallet, 0.35), i * 0.1, 0.7);
    // The chord enters 0.15 s after the last arpeggio note starts and rings until 2.05 s.
    for (int semitone : {15, 19, 22, 27}) w.mix(synth.bell(1.5, note(semitone), kMallet, 0.6), 0.55, 0.45);
    // Each pair is a start time in seconds and a semitone, which is why the second value is cast
    // back to int.
    const double sparkles[][2] = {{0.6, 39}, {0.75, 34}, {0.9, 42}, {1.1, 37}};
    for (const auto& s : sparkles) w.mix(synth.bell(0.4, note(int(s[1])), kChime, 0.12), s[0], 0.2);
    w.normalize(0.6);
    return w;
}

}  // namespace art
