#pragma once
#include <vector>

namespace art {

// Where the pips of a number card sit on a face of the given size.
class PipLayout {
public:
    struct Pip {
        double x, y;
        bool inverted;  // pips below the middle point down
    };

    PipLayout(double width, double height);
    std::vector<Pip> pips(int rank) const;
    double pipSize() const { return pipSize_; }

private:
    Pip at(double column, double row) const;

    double width_;
    double height_;
    double pipSize_;
};

}  // namespace art
