#pragma once
#include <cairo.h>

#include "art/image/Canvas.h"
#include "art/image/Suit.h"

namespace art {

// Draws a card face: white rounded card, corner indices and the pips, ace or court picture.
class FacePainter {
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 700;
    static constexpr double kRadius = 34;

    void paint(Canvas& canvas, int rank, Suit suit) const;
    // The white card with its border, shared with the placeholders' proportions.
    static void paintBlank(cairo_t* cr, double width, double height);

private:
    void paintIndex(cairo_t* cr, int rank, Suit suit) const;
    void paintPips(cairo_t* cr, int rank, Suit suit) const;
    void paintAce(cairo_t* cr, Suit suit) const;
    void paintOrnateSpade(cairo_t* cr) const;
};

}  // namespace art
