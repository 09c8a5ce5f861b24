/*
 * Turns a card rank into pip positions by looking up grid spots in a fixed table and scaling them
 * to the size of the face. The spots do not depend on size, so one table serves every face.
 */
#include "art/image/PipLayout.h"

namespace art {
namespace {

// Columns: 0 left, 1 centre, 2 right. Rows run 0 (top) .. 6 (bottom) in sixths of the pip field.
struct Spot {
    int column;
    double row;
};

// The rank is the index, with an empty entry at 0, and is not checked here; pips rejects ranks
// outside 1..10 first.
const std::vector<Spot>& spots(int rank) {
    static const std::vector<Spot> table[11] = {
        {},
        {{1, 3}},
        {{1, 0}, {1, 6}},
        {{1, 0}, {1, 3}, {1, 6}},
        {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1.5}, {0, 3}, {2, 3}, {1, 4.5}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
    };
    return table[rank];
}

}  // namespace

PipLayout::PipLayout(double width, double height)
    : width_(width), height_(height), pipSize_(height * 0.12) {}

PipLayout::Pip PipLayout::at(double column, double row) const {
    // The outer pips keep a clear margin from the corner indices.
    const double columns[3] = {0.38, 0.5, 0.62};
    const double top = height_ * 0.21, bottom = height_ * 0.79;
    // Row 0 lands at 0.21 of the height, row 3 at 0.5 and row 6 at 0.79. Row 3 itself stays
    // upright.
    double y = top + (bottom - top) * row / 6;
    return {width_ * columns[static_cast<int>(column)], y, row > 3};
}

std::vector<PipLayout::Pip> PipLayout::pips(int rank) const {
    std::vector<Pip> result;
    // Court cards and invalid ranks get an empty list.
    if (rank < 1 || rank > 10) return result;
    for (const Spot& s : spots(rank)) result.push_back(at(s.column, s.row));
    return result;
}

}  // namespace art
