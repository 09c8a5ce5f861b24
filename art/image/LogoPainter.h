#pragma once
#include "art/image/Canvas.h"

namespace art {

// Draws the "Cardolia" title: a fan of four suit cards over golden lettering.
class LogoPainter {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 440;

    void paint(Canvas& canvas) const;

private:
    void paintFan(cairo_t* cr) const;
    void paintTitle(cairo_t* cr) const;
};

}  // namespace art
