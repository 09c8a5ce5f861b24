/*
 * Keeps one decoded surface per file name and paints from it, so drawing the same file again does
 * not read the disk. The cache owns its surfaces: a pointer from get is borrowed and ends with the
 * cache.
 */
#include "art/sheet/ImageCache.h"

#include <stdexcept>

namespace art {

ImageCache::ImageCache(std::string dir) : dir_(std::move(dir)) {}

ImageCache::~ImageCache() {
    for (auto& [name, surface] : images_) cairo_surface_destroy(surface);
}

cairo_surface_t* ImageCache::get(const std::string& file) {
    auto it = images_.find(file);
    if (it != images_.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir_ + "/" + file).c_str());
    // Cairo reports a failed load through an error surface, not null. It is released and never
    // stored, so a later call for the same file tries again.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("cannot read " + dir_ + "/" + file);
    }
    images_[file] = s;
    return s;
}

void ImageCache::draw(cairo_t* cr, const std::string& file, double x, double y, double w,
                      double h) {
    cairo_surface_t* s = get(file);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Factors are target size over pixel size: an image 500 pixels wide drawn 96 wide gets 0.192.
    cairo_scale(cr, w / cairo_image_surface_get_width(s), h / cairo_image_surface_get_height(s));
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace art
