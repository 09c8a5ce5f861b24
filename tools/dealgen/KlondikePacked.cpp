/*
 * Converts boards to four words and back, and hashes them as a sum of one mixed term per column
 * plus one for stock, cursor and foundations. Because the terms are added, packChild can subtract
 * a changed column's old term, taken from packedColumns, and add the new one. The face-down and
 * stock cards themselves are not stored, so unpackState needs the same deal the board came from.
 */
#include "tools/dealgen/KlondikePacked.h"

#include <bit>

namespace dealgen {

namespace {

std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Layout: bits 0-2 face-down count, 3-6 run length, 7-12 bottom card, then one suit bit per
// further card. A full run of 13 puts its last bit at 12 + 12 = 24, just inside the 25 bits.
std::uint64_t packColumn(const KlondikeState& s, int c) {
  int len = s.upLen[c];
  std::uint64_t v = s.down[c] | static_cast<std::uint64_t>(len) << 3;
  if (len == 0) return v;
  v |= static_cast<std::uint64_t>(s.up[c][0]) << 7;
  for (int i = 1; i < len; ++i) v |= static_cast<std::uint64_t>(s.up[c][i] & 1) << (12 + i);
  return v;
}

void unpackColumn(std::uint64_t v, KlondikeState& s, int c) {
  s.down[c] = v & 7;
  int len = v >> 3 & 15;
  s.upLen[c] = static_cast<std::uint8_t>(len);
  if (len == 0) return;
  SolverCard card = v >> 7 & 63;
  s.up[c][0] = card;
  for (int i = 1; i < len; ++i) {
    // The next card is one rank lower and of the other colour, so one bit picks between two suits:
    // after a red card of rank 8, bit 1 gives 7 * 4 + 1 = 29.
    int suit = (isRed(card) ? 0 : 2) | static_cast<int>(v >> (12 + i) & 1);
    card = static_cast<SolverCard>((rankOf(card) - 1) * 4 + suit);
    s.up[c][i] = card;
  }
}

constexpr std::uint64_t kColumnMask = (1ull << 25) - 1;

std::uint64_t restBits(const KlondikeState& s) {
  return s.deckMask | static_cast<std::uint64_t>(s.cursor) << 24 | static_cast<std::uint64_t>(s.found[0]) << 29 |
         static_cast<std::uint64_t>(s.found[1]) << 33 | static_cast<std::uint64_t>(s.found[2]) << 37 |
         static_cast<std::uint64_t>(s.found[3]) << 41;
}

constexpr std::uint64_t kCursorBits = 31ull << 24;

std::uint64_t columnHash(std::uint64_t bits, int c) {
  // Face-down cards are identified just by count and column, so such a column needs its number in
  // the hash.
  return mix(bits | ((bits & 7) ? static_cast<std::uint64_t>(c + 1) << 25 : 0));
}

std::uint64_t restHash(std::uint64_t rest, bool withCursor) {
  return mix((withCursor ? rest : rest & ~kCursorBits) ^ 0x5bd1e995ull);
}

// The first three words have 14 bits free above their two columns, which takes 42 of the 45; the
// last 3 go above column 6.
void store(const std::array<std::uint64_t, kColumns>& col, std::uint64_t rest, PackedState& out) {
  out.w[0] = col[0] | col[1] << 25 | (rest & 0x3fff) << 50;
  out.w[1] = col[2] | col[3] << 25 | (rest >> 14 & 0x3fff) << 50;
  out.w[2] = col[4] | col[5] << 25 | (rest >> 28 & 0x3fff) << 50;
  out.w[3] = col[6] | (rest >> 42) << 25;
}

}  // namespace

std::uint64_t stateHash(const KlondikeState& s, bool withCursor) {
  std::uint64_t h = restHash(restBits(s), withCursor);
  for (int c = 0; c < kColumns; ++c) h += columnHash(packColumn(s, c), c);
  return h | 1;  // odd, like every board hash the searches rank and store
}

std::uint64_t packState(const KlondikeState& s, PackedState& out, bool withCursor) {
  std::array<std::uint64_t, kColumns> col;
  std::uint64_t rest = restBits(s);  // 45 bits: split over the spare bits of the four words
  std::uint64_t h = restHash(rest, withCursor);
  for (int c = 0; c < kColumns; ++c) {
    col[c] = packColumn(s, c);
    h += columnHash(col[c], c);
  }
  store(col, rest, out);
  return h | 1;
}

void packedColumns(const PackedState& p, PackedColumns& out) {
  out.sum = 0;
  for (int c = 0; c < kColumns; ++c) {
    out.bits[c] = p.w[c / 2] >> (c % 2 * 25) & kColumnMask;
    out.hash[c] = columnHash(out.bits[c], c);
    out.sum += out.hash[c];
  }
}

std::uint64_t packChild(const KlondikeState& s, const PackedColumns& parent, unsigned changed, PackedState& out,
                        bool withCursor) {
  std::array<std::uint64_t, kColumns> col = parent.bits;
  std::uint64_t rest = restBits(s);
  std::uint64_t h = restHash(rest, withCursor) + parent.sum;
  for (; changed; changed &= changed - 1) {
    int c = std::countr_zero(changed);
    col[c] = packColumn(s, c);
    // parent.sum is kept without the final | 1, so this subtraction removes the old term exactly,
    // modulo 2^64.
    h += columnHash(col[c], c) - parent.hash[c];
  }
  store(col, rest, out);
  return h | 1;
}

void unpackState(const PackedState& p, const KlondikeDeal& deal, KlondikeState& s) {
  unpackColumn(p.w[0] & kColumnMask, s, 0);
  unpackColumn(p.w[0] >> 25 & kColumnMask, s, 1);
  unpackColumn(p.w[1] & kColumnMask, s, 2);
  unpackColumn(p.w[1] >> 25 & kColumnMask, s, 3);
  unpackColumn(p.w[2] & kColumnMask, s, 4);
  unpackColumn(p.w[2] >> 25 & kColumnMask, s, 5);
  unpackColumn(p.w[3] & kColumnMask, s, 6);
  std::uint64_t rest = (p.w[0] >> 50) | (p.w[1] >> 50) << 14 | (p.w[2] >> 50) << 28 | (p.w[3] >> 25) << 42;
  s.deckMask = static_cast<std::uint32_t>(rest & 0xffffff);
  s.cursor = rest >> 24 & 31;
  for (int suit = 0; suit < 4; ++suit) s.found[suit] = rest >> (29 + 4 * suit) & 15;
  int n = 0;
  // Walking the mask from its lowest bit restores the remaining cards in stock order; entries past
  // deckLen keep their old contents.
  for (std::uint32_t m = s.deckMask; m; m &= m - 1) s.deck[n++] = deal.stockOrder[std::countr_zero(m)];
  s.deckLen = static_cast<std::uint8_t>(n);
}

}  // namespace dealgen
