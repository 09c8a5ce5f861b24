/*
 * Gives ace and court cards their letters; any other number is printed as it is.
 */
#include "art/image/Rank.h"

namespace art {

std::string rankName(int rank) {
    switch (rank) {
        case kAce: return "A";
        case kJack: return "J";
        case kQueen: return "Q";
        case kKing: return "K";
        default: return std::to_string(rank);
    }
}

}  // namespace art
