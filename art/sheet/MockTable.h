#pragma once
#include <string>

namespace art {

// Composes a portrait Klondike table from the generated art, to judge readability.
class MockTable {
public:
    explicit MockTable(std::string artDir) : artDir_(std::move(artDir)) {}
    void render(const std::string& outPath, int background, int back) const;

private:
    std::string artDir_;
};

}  // namespace art
