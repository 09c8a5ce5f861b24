#pragma once
#include <optional>
#include <string>

#include "solitaire/SOLDrawType.h"

namespace dealgen {

// Replays a Klondike library record (text form) on a fresh rules board and checks it as the
// library needs it: a full deck of 52 distinct cards, at most 255 steps, every step accepted,
// every tableau-to-tableau step carrying the whole face-up run of its source (what the
// on-screen replay moves), and a won board at the end. The reason it is bad, or nothing.
std::optional<std::string> checkKlondikeRecord(const std::string& dealString, const std::string& actionString,
                                               VOK::SOLITAIRE::SOLDrawType drawType);

// Checks that a deal string lists each of 0 .. cards-1 exactly once; the reason, or nothing.
std::optional<std::string> checkFullDeck(const std::string& dealString, int cards);

}  // namespace dealgen
