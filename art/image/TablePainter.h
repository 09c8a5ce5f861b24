#pragma once
#include "art/image/Canvas.h"

namespace art {

// Draws the square table backgrounds: felts of several colours and dark wood.
class TablePainter {
public:
    static constexpr int kSize = 1280;
    static constexpr int kCount = 4;

    void paint(Canvas& canvas, int index) const;

private:
    void paintFelt(Canvas& canvas, uint32_t centre, uint32_t edge, uint32_t seed) const;
    void paintWood(Canvas& canvas) const;
};

}  // namespace art
