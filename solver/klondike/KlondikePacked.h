#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "solver/klondike/KlondikeState.h"
#include "solver/SplitMix.h"

namespace dealgen {

// A board in 32 bytes: per column 25 bits (face-down count, run length, run bottom card and
// one suit bit per further card, the colours alternating), the stock mask, cursor and
// foundations in the spare bits.
struct PackedState {
  std::array<std::uint64_t, 4> w{};
};

// Packs `s` and returns its hash. Columns without face-down cards are interchangeable,
// so they enter the hash without their position. Without the cursor, boards that differ only
// in how far the stock is turned hash alike when pressing takes each to the other (under draw
// `draw`; see packing::cursorFree).
std::uint64_t packState(const KlondikeState& s, PackedState& out, bool withCursor = true, int draw = 1);
void unpackState(const PackedState& p, const KlondikeDeal& deal, KlondikeState& out);
std::uint64_t stateHash(const KlondikeState& s, bool withCursor = true, int draw = 1);

// A packed board and its columns' hash terms, so a child that changed only a few columns is
// packed and hashed without redoing the others. Left unset until packedColumns fills it.
struct PackedColumns {
  PackedState words;
  std::array<std::uint64_t, kColumns> hash;
  std::uint64_t sum;  // of all seven hash terms
};

void packedColumns(const PackedState& p, PackedColumns& out);

// The parts of packing, in the header so that packChild is inlined into the searches' loops.
namespace packing {

constexpr std::uint64_t kColumnMask = (1ull << 25) - 1;

inline std::uint64_t packColumn(const KlondikeState& s, int c) {
  int len = s.upLen[c];
  std::uint64_t v = s.down[c] | static_cast<std::uint64_t>(len) << 3;
  if (len == 0) return v;
  v |= static_cast<std::uint64_t>(s.up[c][0]) << 7;
  // Card by card: a child's run was just written byte by byte, and a wide load of it would
  // wait for those stores to reach the cache.
  for (int i = 1; i < len; ++i) v |= static_cast<std::uint64_t>(s.up[c][i] & 1) << (12 + i);
  return v;
}

inline std::uint64_t restBits(const KlondikeState& s) {
  return s.deckMask | static_cast<std::uint64_t>(s.cursor) << 24 | static_cast<std::uint64_t>(s.found[0]) << 29 |
         static_cast<std::uint64_t>(s.found[1]) << 33 | static_cast<std::uint64_t>(s.found[2]) << 37 |
         static_cast<std::uint64_t>(s.found[3]) << 41;
}

constexpr std::uint64_t kCursorBits = 31ull << 24;

inline std::uint64_t columnHash(std::uint64_t bits, int c) {
  return splitMix(bits | ((bits & 7) ? static_cast<std::uint64_t>(c + 1) << 25 : 0));
}

// Without the cursor, only what pressing cannot undo is told apart. Presses from the start
// of the stock pass the cursors 0, draw, 2 draw, ... and the end, then start again: boards on
// that cycle reach each other by pressing, so they hash alike (under draw one, every cursor).
// A cursor off it (after a talon play under draw three) reaches the cycle but not back.
inline std::uint64_t cursorFree(std::uint64_t rest, int draw) {
  const auto cursor = static_cast<int>(rest >> 24 & 31);
  const int len = std::popcount(rest & 0xffffff);
  const bool onCycle = draw == 1 || cursor == len || cursor % draw == 0;
  return onCycle ? rest & ~kCursorBits : rest;
}

inline std::uint64_t restHash(std::uint64_t rest, bool withCursor, int draw = 1) {
  return splitMix((withCursor ? rest : cursorFree(rest, draw)) ^ 0x5bd1e995ull);
}

// Calls each(hash) with the hash (as packState without the cursor) of every board that `s`
// reaches by pressing alone and that hashes apart from it: from a cursor off the cycle, the
// later cursors of its pass and the cycle (none from a cursor on the cycle).
template <class Each>
void forEachPressedHash(const KlondikeState& s, int draw, Each&& each) {
  const int len = s.deckLen;
  if (draw == 1 || s.cursor == len || s.cursor % draw == 0) return;
  std::uint64_t columns = 0;
  for (int c = 0; c < kColumns; ++c) columns += columnHash(packColumn(s, c), c);
  const std::uint64_t rest = restBits(s) & ~kCursorBits;
  for (int cursor = s.cursor + draw;; cursor += draw) {
    cursor = cursor < len ? cursor : len;
    each((restHash(rest | static_cast<std::uint64_t>(cursor) << 24, false, draw) + columns) | 1);
    if (cursor == len) return;
  }
}

// The rest's 45 bits go to the spare bits of the four words: 14 above each of the first
// three words' two columns, the last 3 above column six.
inline void storeRest(std::uint64_t rest, PackedState& out) {
  constexpr std::uint64_t kTwoColumns = (1ull << 50) - 1;
  out.w[0] = (out.w[0] & kTwoColumns) | (rest & 0x3fff) << 50;
  out.w[1] = (out.w[1] & kTwoColumns) | (rest >> 14 & 0x3fff) << 50;
  out.w[2] = (out.w[2] & kTwoColumns) | (rest >> 28 & 0x3fff) << 50;
  out.w[3] = (out.w[3] & kColumnMask) | (rest >> 42) << 25;
}

inline void storeColumn(std::uint64_t bits, int c, PackedState& out) {
  const int shift = c % 2 * 25;
  std::uint64_t& word = out.w[c / 2];
  word = (word & ~(kColumnMask << shift)) | bits << shift;
}

}  // namespace packing

// Same result as packState(s, out, withCursor, draw) when only the columns in bit mask `changed`
// differ from the board `parent` was taken from.
inline std::uint64_t packChild(const KlondikeState& s, const PackedColumns& parent, unsigned changed,
                               PackedState& out, bool withCursor = true, int draw = 1) {
  using namespace packing;
  out = parent.words;
  std::uint64_t rest = restBits(s);
  std::uint64_t h = restHash(rest, withCursor, draw) + parent.sum;
  for (; changed; changed &= changed - 1) {
    int c = std::countr_zero(changed);
    std::uint64_t bits = packColumn(s, c);
    storeColumn(bits, c, out);
    h += columnHash(bits, c) - parent.hash[c];
  }
  storeRest(rest, out);
  return h | 1;
}

}  // namespace dealgen
