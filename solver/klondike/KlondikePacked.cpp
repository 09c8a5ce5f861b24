#include "solver/klondike/KlondikePacked.h"

#include <bit>
#include <cstring>

namespace dealgen {

namespace {

using namespace packing;

// Up to eight cards from the bytes of a word, card i from byte i.
template <int n>
void storeCards(SolverCard* cards, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(cards, &v, n);
  } else {
    for (int i = 0; i < n; ++i) cards[i] = static_cast<SolverCard>(v >> (8 * i));
  }
}

// The number of set bits of each byte value.
constexpr auto kBitCount = [] {
  std::array<std::uint8_t, 256> t{};
  for (int x = 1; x < 256; ++x) t[x] = static_cast<std::uint8_t>(t[x >> 1] + (x & 1));
  return t;
}();

constexpr std::uint64_t kLowBits = 0x0101010101010101ull;

// Bit i of the index spread to the low bit of byte i.
constexpr auto kSpread = [] {
  std::array<std::uint64_t, 256> t{};
  for (int x = 0; x < 256; ++x)
    for (int i = 0; i < 8; ++i) t[x] |= static_cast<std::uint64_t>(x >> i & 1) << (8 * i);
  return t;
}();

// Slots 0..12 of a run as two words of bytes: a card's rank and colour follow from the
// bottom card's, so only its suit bit varies. Byte i is `bottom` less i ranks, its colour
// flipped on odd i; below the aces the bytes borrow, which only spoils slots past the run.
constexpr std::uint64_t kRanksDown[2] = {0x1c1814100c080400ull, 0x000000302c282420ull};
constexpr std::uint64_t kColourFlips = 0x0200020002000200ull;

// Writes all thirteen slots, those past the run left unspecified, so that no branch
// depends on the run's length.
void unpackColumn(std::uint64_t v, KlondikeState& s, int c) {
  s.down[c] = v & 7;
  s.upLen[c] = static_cast<std::uint8_t>(v >> 3 & 15);
  const std::uint64_t bottom = (v >> 7 & 62) * kLowBits;  // rank and colour in every byte
  const std::uint64_t suits = (v >> 12 & 0x1ffe) | (v >> 7 & 1);
  SolverCard* run = s.up[c].data();
  storeCards<8>(run, ((bottom - kRanksDown[0]) ^ kColourFlips) | kSpread[suits & 255]);
  storeCards<5>(run + 8, ((bottom - kRanksDown[1]) ^ kColourFlips) | kSpread[suits >> 8]);
}

void store(const std::array<std::uint64_t, kColumns>& col, std::uint64_t rest, PackedState& out) {
  out.w[0] = col[0] | col[1] << 25;
  out.w[1] = col[2] | col[3] << 25;
  out.w[2] = col[4] | col[5] << 25;
  out.w[3] = col[6];
  storeRest(rest, out);
}

}  // namespace

std::uint64_t stateHash(const KlondikeState& s, bool withCursor, int draw) {
  std::uint64_t h = restHash(restBits(s), withCursor, draw);
  for (int c = 0; c < kColumns; ++c) h += columnHash(packColumn(s, c), c);
  return h | 1;  // odd, like every board hash the searches rank and store
}

std::uint64_t packState(const KlondikeState& s, PackedState& out, bool withCursor, int draw) {
  std::array<std::uint64_t, kColumns> col;
  std::uint64_t rest = restBits(s);  // 45 bits: split over the spare bits of the four words
  std::uint64_t h = restHash(rest, withCursor, draw);
  for (int c = 0; c < kColumns; ++c) {
    col[c] = packColumn(s, c);
    h += columnHash(col[c], c);
  }
  store(col, rest, out);
  return h | 1;
}

void packedColumns(const PackedState& p, PackedColumns& out) {
  out.words = p;
  out.sum = 0;
  for (int c = 0; c < kColumns; ++c) {
    out.hash[c] = columnHash(p.w[c / 2] >> (c % 2 * 25) & kColumnMask, c);
    out.sum += out.hash[c];
  }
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
  // Eight stock places at a time; each store stays inside the deck, as at most 8 b cards precede byte b.
  int n = 0;
  for (int b = 0; b < 3; ++b) {
    const unsigned bits = s.deckMask >> (8 * b) & 255;
    storeCards<8>(s.deck.data() + n, deal.stockBytes[b][bits]);
    n += kBitCount[bits];
  }
  s.deckLen = static_cast<std::uint8_t>(n);
}

}  // namespace dealgen
