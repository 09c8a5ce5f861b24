#include "spider/SPIDealLibrary.h"

#include "spider/SPIUtils.h"

namespace VOK::SPIDER {

SPIDealLibrary::SPIDealLibrary()
    : _dictKeyToPathD1(SOLITAIRE::DealLibrary::MakeKeyMap("SPI", "D1")) {}

bool SPIDealLibrary::Load(std::string& error) {
  _Clear();
  if (_LoadSet(_dictKeyToPathD1, _strDeckD1, _dictDeckD1ToActionD1, error) &&
      _LoadSet(_dictKeyToPathD2, _strDeckD2, _dictDeckD2ToActionD2, error)) {
    return true;
  }
  _Clear();
  return false;
}

bool SPIDealLibrary::_LoadSet(const KeyMap& keys, std::vector<std::string>& deals,
                              SolutionMap& solutions, std::string& error) {
  const SOLITAIRE::DealLibrary files(kFolder, keys);
  return files.ReadFiles(
      [&](std::span<const std::uint8_t> data, std::string& reason) {
        std::optional<std::vector<SPIGameRecord>> records = SPIUtils::LoadGame(data, &reason);
        if (!records) return false;
        for (SPIGameRecord& record : *records) {
          Solution solution{std::move(record.actions), std::move(record.steps)};
          if (!solutions.emplace(record.deal, std::move(solution)).second) {
            reason = "it repeats the deal \"" + record.deal + "\" of an earlier file";
            return false;
          }
          deals.push_back(std::move(record.deal));
        }
        return true;
      },
      error);
}

void SPIDealLibrary::_Clear() {
  _strDeckD1.clear();
  _dictDeckD1ToActionD1.clear();
  _strDeckD2.clear();
  _dictDeckD2ToActionD2.clear();
}

}  // namespace VOK::SPIDER
