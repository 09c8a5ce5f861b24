// artgen <output folder>: draws the game's images and synthesises its sounds.
// artgen --app-icons <folder> <name> <size>...: draws the desktop icon at each size.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "art/ArtGenerator.h"

namespace {

// The icon sizes of the command line, each from 8 to 1024 pixels; nothing when one is not.
std::optional<std::vector<int>> readSizes(char** first, char** last) {
    std::vector<int> sizes;
    for (char** word = first; word != last; ++word) {
        const std::string text = *word;
        int size = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 8 || size > 1024) {
            return std::nullopt;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) return std::nullopt;
    return sizes;
}

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s <output folder>\n"
                 "       %s --app-icons <folder> <name> <size 8..1024>...\n",
                 program, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const bool icons = argc >= 2 && std::string(argv[1]) == "--app-icons";
    std::optional<std::vector<int>> sizes;
    if (icons) {
        if (argc < 5 || !(sizes = readSizes(argv + 4, argv + argc))) return usage(argv[0]);
    } else if (argc != 2) {
        return usage(argv[0]);
    }
    try {
        if (icons) {
            art::ArtGenerator::writeAppIcons(argv[2], argv[3], *sizes);
        } else {
            art::ArtGenerator(argv[1]).run();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    // Release the font caches so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    return 0;
}
