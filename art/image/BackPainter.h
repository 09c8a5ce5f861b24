#pragma once
#include <cairo.h>

#include "art/image/Canvas.h"

namespace art {

// Draws the card backs: a white rim around a patterned, rounded panel.
class BackPainter {
public:
    static constexpr int kCount = 5;

    void paint(Canvas& canvas, int index) const;

private:
    void paintLattice(cairo_t* cr) const;
    void paintDamask(cairo_t* cr) const;
    void paintHexagons(cairo_t* cr) const;
    void paintStarburst(cairo_t* cr) const;
    void paintScales(cairo_t* cr) const;
    void paintFrame(cairo_t* cr, double inset, double alpha) const;
};

}  // namespace art
