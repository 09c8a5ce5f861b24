#pragma once

namespace dealgen {

// Weights of the position score the search minimises. The score is close to a lower bound on
// the moves still needed (every run piece must move once, every face-down card must be
// uncovered, every row still in the stock is one more deal and ten more pieces), plus terms
// that prefer positions with room to manoeuvre.
struct SpiderWeights {
  int segment = 4;    // per run piece on the table (a face-down card is a piece of its own)
  int kingBase = 4;   // bonus for a run headed by a king at the bottom of its column
  int down = 2;       // extra per face-down card
  int empty = -1;     // bonus per empty column; negative, as each must be filled before a deal
  int buried = 2;     // per face-up card lying over face-down cards
  int dealLeft = 44;  // per row still in the stock
  int offSuit = 0;    // extra per piece lying on the next rank of another suit (none with one suit)
};

}  // namespace dealgen
