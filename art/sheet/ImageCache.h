#pragma once
#include <cairo.h>

#include <map>
#include <string>

namespace art {

// Loads PNG files of the art folder once and draws them scaled into a cairo context.
class ImageCache {
public:
    explicit ImageCache(std::string dir);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    cairo_surface_t* get(const std::string& file);
    // Draws the image with its top-left corner at (x, y), scaled to width w and height h.
    void draw(cairo_t* cr, const std::string& file, double x, double y, double w, double h);

private:
    std::string dir_;
    std::map<std::string, cairo_surface_t*> images_;
};

}  // namespace art
