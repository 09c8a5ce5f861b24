#pragma once
#include <string>

namespace art {

// Lays out every image listed in the art folder's manifest on one labelled sheet.
class ContactSheet {
public:
    // `scale` shrinks the finished sheet (1 keeps its full 1800 px width).
    explicit ContactSheet(std::string artDir, double scale = 1.0)
        : artDir_(std::move(artDir)), scale_(scale) {}
    void render(const std::string& outPath) const;

private:
    std::string artDir_;
    double scale_;
};

}  // namespace art
