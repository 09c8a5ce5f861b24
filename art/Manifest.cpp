/*
 * Keeps two JSON lists behind one lock, so that several threads may add entries at once, and
 * writes them out as one object. write must come after the last addition, or late entries are
 * missing from the file.
 */
#include "art/Manifest.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace art {

void Manifest::addImage(const std::string& group, const std::string& file, int width, int height,
                        const nlohmann::json& extra) {
    nlohmann::json entry = {{"file", file}, {"group", group}, {"width", width}, {"height", height}};
    // A key in extra that the entry already has replaces the earlier value.
    entry.update(extra);
    std::lock_guard lock(mutex_);
    images_.push_back(std::move(entry));
}

void Manifest::addSound(const std::string& name, int index, const std::string& file,
                        double seconds) {
    std::lock_guard lock(mutex_);
    sounds_.push_back({{"name", name}, {"index", index}, {"file", file}, {"seconds", seconds}});
}

void Manifest::write(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Sounds finish in any order on the worker threads; list them by their index.
    nlohmann::json sounds = sounds_;
    // Only the copy is sorted, which lets write stay const; the images keep the order in which
    // they were added.
    std::sort(sounds.begin(), sounds.end(),
              [](const auto& a, const auto& b) { return a["index"] < b["index"]; });
    std::ofstream out(path);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << nlohmann::json{{"images", images_}, {"sounds", sounds}}.dump(1) << "\n";
}

}  // namespace art
