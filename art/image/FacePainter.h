#pragma once
#include <cairo.h>

#include "art/image/Canvas.h"
#include "art/image/Suit.h"
#include "core/FaceSprite.h"

namespace art {

// How a face is drawn: its suit inks, and the large corner index that leaves the top band and
// the left strip of the card to a rank and suit big enough to read on a covered card.
struct FaceStyle {
    Palette palette = Palette::TwoColour;
    bool largeIndex = false;
};

// Draws a card face: white rounded card, corner indices and the pips, ace or court picture.
class FacePainter {
public:
    explicit FacePainter(FaceStyle style = {}) : style_(style) {}

    static constexpr int kWidth = 500;
    static constexpr int kHeight = 700;
    static constexpr double kRadius = 34;
    // The large index's band: rank and suit side by side above this line, a second suit below
    // the rank within the left strip, the picture scaled into the rest.
    static constexpr double kLargeBand = VOK::CORE::kLargeIndexBand * kHeight;
    static constexpr double kLargeStrip = VOK::CORE::kLargeIndexStrip * kWidth;

    void paint(Canvas& canvas, int rank, Suit suit) const;
    // The white card with its border, shared with the placeholders' proportions.
    static void paintBlank(cairo_t* cr, double width, double height);

private:
    void paintPicture(cairo_t* cr, int rank, Suit suit) const;
    void paintIndex(cairo_t* cr, int rank, Suit suit) const;
    void paintLargeIndex(cairo_t* cr, int rank, Suit suit) const;
    void paintPips(cairo_t* cr, int rank, Suit suit) const;
    void paintAce(cairo_t* cr, Suit suit) const;
    void paintOrnateSpade(cairo_t* cr) const;

    FaceStyle style_;
};

}  // namespace art
