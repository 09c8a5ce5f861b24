#pragma once

namespace VOK::CORE {

// Base of the per-game rules singletons; Initialize builds their tables once.
class Logic {
 public:
  virtual ~Logic() = default;
  virtual void Initialize() = 0;
};

}  // namespace VOK::CORE
