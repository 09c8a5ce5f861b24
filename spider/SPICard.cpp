/*
 * Holds the suit and rank tables that turn a card index into enum values, and fetches card names
 * from the controller.
 */
#include "spider/SPICard.h"

#include "spider/SPIController.h"

namespace VOK::SPIDER {

using CORE::Rank;
using CORE::Suit;

// The order fixes the index blocks: 104 to 207 are clubs.
const std::array<Suit, 4> SPICard::_DicSuits = {Suit::_Spade, Suit::_Clubs, Suit::_Diamonds,
                                                Suit::_Hearts};

const std::array<Rank, 13> SPICard::_DicRanks = {
    Rank::_Ace, Rank::_2, Rank::_3,  Rank::_4,    Rank::_5,     Rank::_6,   Rank::_7,
    Rank::_8,   Rank::_9, Rank::_10, Rank::_Jack, Rank::_Queen, Rank::_King};

std::string SPICard::Name() const { return SPIController::Instance().CardName(_index); }

}  // namespace VOK::SPIDER
