/*
 * Declares a painter whose one piece of state is the palette, so the same object can paint any
 * number of cards. paint() drives the private steps: it takes the colours from styleFor(), draws
 * both halves through paintHalf(), then adds the divider and the border.
 */
#pragma once
#include <cairo.h>

#include "art/image/Color.h"
#include "art/image/Suit.h"

namespace art {

// Draws the framed, double-headed figure of a Jack, Queen or King on a 500 x 700 face.
class CourtPainter {
public:
    explicit CourtPainter(Palette palette = Palette::TwoColour) : palette_(palette) {}
    void paint(cairo_t* cr, int rank, Suit suit) const;

private:
    struct Style {
        Color robe;
        Color trim;
        Color hair;
        Color backdrop;
    };
    static Style styleFor(int rank, Suit suit);

    void framePath(cairo_t* cr) const;
    void clipUpperHalf(cairo_t* cr) const;
    void paintHalf(cairo_t* cr, int rank, Suit suit, const Style& style) const;
    void paintBackdrop(cairo_t* cr, const Style& style) const;
    void paintBody(cairo_t* cr, int rank, Suit suit, const Style& style) const;
    void paintTrim(cairo_t* cr, int rank, const Style& style) const;
    void paintBackHair(cairo_t* cr, int rank, const Style& style) const;
    void paintProp(cairo_t* cr, int rank, Suit suit) const;
    void paintHead(cairo_t* cr, int rank, const Style& style) const;
    void paintFace(cairo_t* cr, int rank) const;
    void paintHeadwear(cairo_t* cr, int rank, Suit suit, const Style& style) const;
    void paintDivider(cairo_t* cr) const;

    // Used for the suit symbols and the outer border; the robes come from styleFor(), which is
    // static and cannot see it.
    Palette palette_;
};

}  // namespace art
