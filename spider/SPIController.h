#pragma once
#include <map>
#include <string>

namespace VOK::SPIDER {

// Start-up switch of the Spider rules: card names for diagnostics and the rules tables.
class SPIController {
 public:
  static SPIController& Instance();

  // First call only: names all 416 cards, then initialises SPILogic.
  void Initialize();
  bool IsInitialized() const { return _Init; }
  // The name of a card index, or the empty string for an index without one.
  std::string CardName(int index) const;
  // The name a card index is given: rank text then suit symbol, e.g. "A♠".
  static std::string NameOf(int index);

  std::map<int, std::string> CardNames;

 private:
  SPIController() = default;
  bool _Init = false;
};

}  // namespace VOK::SPIDER
