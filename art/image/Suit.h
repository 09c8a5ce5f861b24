#pragma once
#include <cairo.h>

#include <array>
#include <string>

#include "art/image/Color.h"

namespace art {

enum class Suit { Spade, Club, Diamond, Heart };

inline constexpr std::array<Suit, 4> kSuits = {Suit::Spade, Suit::Club, Suit::Diamond, Suit::Heart};

// The suit inks: two colours (red and black), or four, with clubs green and diamonds blue, the
// four picked to stay apart for red-green colour-vision deficiencies.
enum class Palette { TwoColour, FourColour };

std::string suitName(Suit suit);
bool isRed(Suit suit);
// The ink colour of the suit: a warm red or a soft black, or in four colours a teal green for
// clubs and a blue for diamonds.
Color suitColor(Suit suit, Palette palette = Palette::TwoColour);
// Appends the suit symbol, centred on (cx, cy) and `size` tall, to the current path.
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
// Fills the suit symbol in its own colour with a faint top highlight.
void drawSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, double rotation = 0,
              Palette palette = Palette::TwoColour);

}  // namespace art
