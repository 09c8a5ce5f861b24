#pragma once
#include <memory>

#include "engine/platform/PreferenceStore.h"

namespace eng {

// One player action's saves, committed together: open a SaveScope at the start of the action
// and let it go out of scope at its end. Every save() made in between (directly or through
// IOManager) only collects its sets; the end of the outermost scope commits them in one
// transaction, so a process killed at any moment leaves the store before the action or after
// it, never half way. Scopes nest; only the outermost one commits. When an exception ends the
// scope, the sets are not committed there but stay pending for the next save.
// A scope may live in a routine across frames (a deal); it keeps its store alive.
// Game thread only.
class SaveScope {
 public:
  SaveScope();  // over Platform::prefs()
  explicit SaveScope(std::shared_ptr<PreferenceStore> store);
  ~SaveScope();
  SaveScope(const SaveScope&) = delete;
  SaveScope& operator=(const SaveScope&) = delete;

 private:
  std::shared_ptr<PreferenceStore> store_;
  int exceptions_;  // uncaught exceptions when the scope opened
};

}  // namespace eng
