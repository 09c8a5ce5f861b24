#pragma once
#include <string>

namespace art {

// Lays out every image listed in the art folder's manifest on one labelled sheet.
class ContactSheet {
public:
    explicit ContactSheet(std::string artDir) : artDir_(std::move(artDir)) {}
    void render(const std::string& outPath) const;

private:
    std::string artDir_;
};

}  // namespace art
