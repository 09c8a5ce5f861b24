#pragma once
#include <cairo.h>

#include "art/image/Canvas.h"
#include "art/image/Suit.h"

namespace art {

// Draws the translucent card-sized places: empty column, foundation and stock.
class SlotPainter {
public:
    enum class Mark { None, Ace, Suit, Recycle, Stop };

    void paint(Canvas& canvas, Mark mark, Suit suit = Suit::Spade) const;
    // A circular arrow, used for the stock and for the new-game icon.
    static void recyclePath(cairo_t* cr, double cx, double cy, double radius, double width);

private:
    void paintOutline(cairo_t* cr) const;
};

}  // namespace art
