// artgen <output folder>: draws the game's images and synthesises its sounds.
#include <cstdio>
#include <exception>

#include "art/ArtGenerator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        art::ArtGenerator(argv[1]).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
