#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/Random.h"
#include "spider/SPIDeck.h"
#include "spider/SPIDealLibrary.h"
#include "spider_play/SPIColumn.h"

namespace VOK::SPIDER {

class SPIDataManager;
class SPIInstanceScope;

// The card-level state of the Spider screen: the stock (element 0 dealt next), the ten columns
// (bottom card first) and the completed runs (newest run first, King to Ace). It owns the deal
// library, builds new, resumed and replayed boards and passes solution-replay questions to the
// rules board.
class SPIDeckManager {
 public:
  using Cards = std::vector<SPICard>;
  using IsFlip = std::function<bool(SPICard)>;

  // The manager of the process; while a SPIInstanceScope lives, that scope's.
  static SPIDeckManager& Instance();

  // Reads the deal library (a library that cannot be read is logged and left empty).
  explicit SPIDeckManager(SPIDataManager& data);
  SPIDeckManager(const SPIDeckManager&) = delete;
  SPIDeckManager& operator=(const SPIDeckManager&) = delete;

  void SetRandom(std::unique_ptr<eng::Random> random) { _random = std::move(random); }
  const SPIDealLibrary& Library() const { return _library; }
  // The library deals of a suit count; null when none are loaded for it.
  const std::vector<std::string>* LibraryDeals(SPIType type) const;

  // A new game of the suit count: the library deal chosen by SetNextDeal, else a random one.
  bool NewGame(SPIType type);
  // The library deal the next new game takes (once), by its place in the suit count's list.
  void SetNextDeal(int index) { _nextDeal = index; }
  bool ResumeGame(SPIType type);
  bool ResetDeck();

  // Deal numbers: a library deal's suit count and place in the files, and the deal a number
  // names (any suit count's); none for a number of no loaded deal.
  struct LibraryDeal {
    SPIType type;
    int index;
    bool operator==(const LibraryDeal&) const = default;
  };
  std::optional<std::int32_t> GetDealNumber(SPIType type, int index) const;
  std::optional<LibraryDeal> FindDeal(std::int32_t number) const;
  // The number of the deal in play; none for a shuffled deal.
  std::optional<std::int32_t> GetCurrentDealNumber();

  bool DoAction(int step, SPIPileName& from, SPIPileName& to) { return _deck.DoAction(step, from, to); }
  // The board on screen as a rules board, with a line to play from it (its one-card steps
  // marked); none when the lists hold no whole board of the suit count.
  std::optional<SPIDeck> BoardOnScreen(const IsFlip& isFlip, const std::vector<std::uint8_t>& line,
                                       const std::vector<int>& oneCardSteps) const;
  // Makes the rules board the board on screen with the line as its known steps, when the line
  // plays out to the win from it; false (logged, the rules board left as it was) otherwise.
  bool TakeLineFromHere(const IsFlip& isFlip, const std::vector<std::uint8_t>& line, const std::vector<int>& oneCardSteps);
  bool IsGetOneCard(int step) const { return _deck.IsGetOneCardAtStep(step); }
  int GetStep() const { return _deck.KnownActionsStepCount(); }
  const SPIDeck& Board() const { return _deck; }

  std::optional<Cards> GetCardDeck() const;
  const Cards& GetAllCardDeck() const { return _listCardDeck; }
  std::optional<SPICard> GetCardDeck(int index) const;
  void InsertCardDeck(const Cards& cards);
  void RemoveCardDeck(int start, int count);
  int GetSizeDeck() const { return static_cast<int>(_listCardDeck.size()); }

  std::optional<SPICard> GetCardPlay(SPIColumn column, int index) const;
  const Cards& GetCardPlay(SPIColumn column) const { return _listCardPlay[static_cast<std::size_t>(At(column))]; }
  const std::array<Cards, kSPIColumnCount>& GetCardPlay() const { return _listCardPlay; }
  // The movable run on top of the column, bottom card first.
  Cards GetCardCanMove(SPIColumn column, const IsFlip& isFlip) const;
  int GetSizeCardPlay(SPIColumn column) const { return static_cast<int>(GetCardPlay(column).size()); }
  std::optional<SPICard> GetLastCardPlay(SPIColumn column) const;
  void RemoveCardPlay(SPIColumn column, SPICard card);
  void RemoveLastCardPlay(SPIColumn column);
  void AddCardPlay(SPIColumn column, SPICard card);
  void AddCardPlay(SPIColumn column, const Cards& cards);

  void InsertCardComplete(const Cards& cards);
  void RemoveCardComplete(int index, int count);
  const Cards& GetCardComplete() const { return _listCardComplete; }

 private:
  friend class SPIInstanceScope;
  static SPIDeckManager*& _Scoped();
  void _Clear();
  bool _LayOutLibraryDeal(SPIType type, int index);
  int _TakeNextDeal(int count);
  Cards& _Column(SPIColumn column) { return _listCardPlay[static_cast<std::size_t>(At(column))]; }

  SPIDataManager& _data;
  SPIDealLibrary _library;
  SPIDeck _deck{SPIType::SPIOneSuit};
  Cards _listCardDeck;
  std::array<Cards, kSPIColumnCount> _listCardPlay;
  Cards _listCardComplete;
  std::unique_ptr<eng::Random> _random;
  std::optional<int> _nextDeal;
};

}  // namespace VOK::SPIDER
