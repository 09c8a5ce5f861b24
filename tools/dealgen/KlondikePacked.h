#pragma once
#include <array>
#include <cstdint>

#include "tools/dealgen/KlondikeState.h"

namespace dealgen {

// A board in 32 bytes: per column 25 bits (face-down count, run length, run bottom card and
// one suit bit per further card, the colours alternating), the stock mask, cursor and
// foundations in the spare bits.
struct PackedState {
  std::array<std::uint64_t, 4> w{};
};

// Packs `s` and returns its hash. Columns without face-down cards are interchangeable,
// so they enter the hash without their position. Without the cursor, boards that differ only
// in how far the stock is turned hash alike: under draw one each reaches all the others.
std::uint64_t packState(const KlondikeState& s, PackedState& out, bool withCursor = true);
void unpackState(const PackedState& p, const KlondikeDeal& deal, KlondikeState& out);
std::uint64_t stateHash(const KlondikeState& s, bool withCursor = true);

// A packed board's column bits and their hash terms, so a child that changed only a few
// columns is packed and hashed without redoing the others.
struct PackedColumns {
  PackedState words;
  std::array<std::uint64_t, kColumns> bits{};
  std::array<std::uint64_t, kColumns> hash{};
  std::uint64_t sum = 0;  // of all seven hash terms
};

void packedColumns(const PackedState& p, PackedColumns& out);
// Same result as packState(s, out, withCursor) when only the columns in bit mask `changed`
// differ from the board `parent` was taken from.
std::uint64_t packChild(const KlondikeState& s, const PackedColumns& parent, unsigned changed, PackedState& out,
                        bool withCursor = true);

}  // namespace dealgen
