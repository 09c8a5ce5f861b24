#pragma once

namespace VOK::SOLITAIRE {

// Start-up switch that initialises the Klondike rules once per process.
class SOLController {
 public:
  static SOLController& Instance();

  void Initialize();

 private:
  SOLController() = default;
  bool _Init = false;
};

}  // namespace VOK::SOLITAIRE
