// artpreview <art folder> <output folder> [sheet scale]: writes contact_sheet.png and
// table_<n>.png, a portrait Klondike mock-up on each background.
#include <cstdio>
#include <exception>
#include <string>

#include "art/sheet/ContactSheet.h"
#include "art/sheet/MockTable.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <art folder> <output folder> [sheet scale]\n", argv[0]);
        return 2;
    }
    try {
        const std::string out = argv[2];
        const double scale = argc == 4 ? std::stod(argv[3]) : 1.0;
        art::ContactSheet(argv[1], scale).render(out + "/contact_sheet.png");
        for (int i = 0; i < 4; ++i) {
            art::MockTable(argv[1]).render(out + "/table_" + std::to_string(i) + ".png", i, i);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artpreview: %s\n", e.what());
        return 1;
    }
    return 0;
}
