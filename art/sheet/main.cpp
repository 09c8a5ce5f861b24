// artpreview <art folder> <output folder>: writes contact_sheet.png and the mock tables.
#include <cstdio>
#include <exception>
#include <string>

#include "art/sheet/ContactSheet.h"
#include "art/sheet/MockTable.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <art folder> <output folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string out = argv[2];
        art::ContactSheet(argv[1]).render(out + "/contact_sheet.png");
        for (int i = 0; i < 4; ++i) {
            art::MockTable(argv[1]).render(out + "/table_" + std::to_string(i) + ".png", i, i);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artpreview: %s\n", e.what());
        return 1;
    }
    return 0;
}
