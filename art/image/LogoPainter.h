#pragma once
#include "art/image/Canvas.h"

namespace art {

// Draws the "Cardolia" title: a fan of four suit cards over golden lettering.
class LogoPainter {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 440;

    void paint(Canvas& canvas) const;
    // The fan of cards alone, centred on x = kWidth / 2 from about y = 40 to y = 300 (the app
    // icon draws it too).
    void paintFan(cairo_t* cr) const;

private:
    void paintTitle(cairo_t* cr) const;
};

}  // namespace art
