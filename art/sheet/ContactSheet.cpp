/*
 * Reads the manifest, sorts its images into groups and pastes them in rows onto a work canvas 1800
 * wide, then copies the used part to an output canvas at the chosen scale. One cursor, y, runs
 * down through all groups, and its final value decides the height of the result. Row height
 * depends on the group, and each width follows from the image's proportions in the manifest.
 */
#include "art/sheet/ContactSheet.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "art/image/Canvas.h"
#include "art/image/Text.h"
#include "art/sheet/ImageCache.h"

namespace art {
namespace {

constexpr int kWidth = 1800;
constexpr int kGap = 10;

// Row height per group of the manifest; groups not listed get the default.
double rowHeight(const std::string& group) {
    static const std::map<std::string, double> heights = {
        {"face", 175}, {"back", 175}, {"slot", 175}, {"background", 220}, {"icon", 72},
        {"button", 64}, {"shape", 48}, {"bar", 40}, {"glow", 175}, {"logo", 200}};
    auto it = heights.find(group);
    return it == heights.end() ? 140 : it->second;
}

}  // namespace

void ContactSheet::render(const std::string& outPath) const {
    std::ifstream in(artDir_ + "/manifest.json");
    // An unreadable manifest ends here too, since parsing a stream with no content throws.
    const nlohmann::json manifest = nlohmann::json::parse(in);
    // The map iterates by name, so this list keeps the groups in the order in which the manifest
    // first mentions them.
    std::vector<std::string> order;
    std::map<std::string, std::vector<nlohmann::json>> groups;
    for (const auto& image : manifest["images"]) {
        const std::string group = image["group"];
        if (!groups.count(group)) order.push_back(group);
        groups[group].push_back(image);
    }
    Canvas canvas(kWidth, 4000);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.33, 0.38, 0.36);
    cairo_paint(cr);
    ImageCache cache(artDir_);
    double y = kGap;
    for (const std::string& group : order) {
        text::useFont(cr, text::Font::SansBold, 18);
        cairo_move_to(cr, kGap, y + 16);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_show_text(cr, group.c_str());
        y += 24;
        const double h = rowHeight(group);
        double x = kGap;
        for (const auto& image : groups[group]) {
            double w = h * image["width"].get<double>() / image["height"].get<double>();
            // Wraps before an image would cross the right margin at 1790. At height 140, images of
            // 500 by 700 are 100 wide and advance by 110, so sixteen fit in a row.
            if (x + w > kWidth - kGap) {
                x = kGap;
                y += h + kGap;
            }
            cache.draw(cr, image["file"], x, y, w, h);
            x += w + kGap;
        }
        y += h + 2 * kGap;
    }
    Canvas cropped(static_cast<int>(kWidth * scale_), static_cast<int>(y * scale_));
    // The scale has to precede the source, because cairo ties a source to the transform in force
    // when it is set.
    cairo_scale(cropped.cr(), scale_, scale_);
    cairo_set_source_surface(cropped.cr(), canvas.surface(), 0, 0);
    // The filter belongs to the current source pattern, so it can only be chosen after the source
    // is set.
    cairo_pattern_set_filter(cairo_get_source(cropped.cr()), CAIRO_FILTER_GOOD);
    cairo_paint(cropped.cr());
    cropped.save(outPath, true);
}

}  // namespace art
