#pragma once
#include "solver/klondike/KlondikeState.h"

namespace dealgen {

// A cheap proof of loss: a set of tableau cards none of which can ever leave its place,
// because every way each could leave first needs another card of the set gone before it.
// Ways to leave: onto one of its two hosts (one rank up, other colour) once every card now
// above that host has left (a host in the stock or talon once it has left there); home once
// every lower card of its suit and every card above those has left; with its run when the
// run's bottom card leaves (and, with `partialRuns`, as the bottom of a part of a run onto a
// host). Cards below a face-down card wait for all above it. Stock and talon cards are in the
// set too: they leave home or onto a host, and under draw three one that no press shows only
// after another has left. Foundation cards count as always at hand, kings as always able to
// find an empty column: both only make the test claim less. The first card of the set to
// leave would contradict its own condition, so none does and the board cannot be won.
bool hasStuckCards(const KlondikeState& s, const KlondikeDeal& deal, bool partialRuns);

}  // namespace dealgen
