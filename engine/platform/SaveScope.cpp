/*
 * Opens a scope on the store and closes it on destruction, asking for a commit unless an exception
 * is ending the scope.
 */
#include "engine/platform/SaveScope.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace eng {

SaveScope::SaveScope() : SaveScope(Platform::sharedPrefs()) {}

SaveScope::SaveScope(std::shared_ptr<PreferenceStore> store)
    : store_(std::move(store)), exceptions_(std::uncaught_exceptions()) {
  if (store_) store_->openSaveScope();
}

SaveScope::~SaveScope() {
  if (!store_) return;
  // Comparing counts lets a scope opened during another exception's unwinding still commit.
  const bool unwinding = std::uncaught_exceptions() > exceptions_;
  try {
    if (!store_->closeSaveScope(!unwinding)) log("Preferences: the saves of an action could not be committed");
  } catch (const std::exception& e) {
    log(std::string("Preferences: committing the saves of an action failed: ") + e.what());
  }
}

}  // namespace eng
