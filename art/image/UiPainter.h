#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "art/image/Canvas.h"
#include "art/image/Color.h"

namespace art {

// Draws interface pieces: glossy buttons, the popup panel, bars, the hint glow, confetti.
class UiPainter {
public:
    struct Swatch {
        std::string name;
        Color base;
    };
    static const std::vector<Swatch>& buttonColors();

    // A rounded, 9-slice friendly button of any size; round draws a circle instead.
    void paintButton(Canvas& canvas, Color base, bool round) const;
    void paintPanel(Canvas& canvas) const;
    void paintRibbon(Canvas& canvas) const;
    void paintBarTrack(Canvas& canvas) const;
    void paintBarFill(Canvas& canvas) const;
    // A soft yellow halo around a card of the given size centred in the canvas.
    void paintGlow(Canvas& canvas, double cardWidth, double cardHeight, double radius) const;
    void paintShape(Canvas& canvas, const std::string& shape) const;
    void paintSparkle(Canvas& canvas) const;
    void paintConfetti(Canvas& canvas) const;
};

}  // namespace art
