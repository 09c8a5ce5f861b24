#pragma once
#include "art/image/Canvas.h"

namespace art {

// Draws the application's icon for the desktop: the logo's fan of cards on a rounded square of
// green felt, at any square size.
class AppIconPainter {
public:
    void paint(Canvas& canvas) const;
};

}  // namespace art
