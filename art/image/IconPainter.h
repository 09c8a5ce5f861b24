#pragma once
#include <cairo.h>

#include <string>
#include <vector>

namespace art {

// Draws flat white interface icons (tintable) on a transparent square.
class IconPainter {
public:
    static const std::vector<std::string>& names();
    // Draws icon `name` filling a size x size square at the origin.
    void paint(cairo_t* cr, const std::string& name, double size) const;
};

}  // namespace art
