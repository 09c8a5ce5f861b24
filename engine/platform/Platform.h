#pragma once
#include <memory>

#include "engine/platform/FileSystem.h"
#include "engine/platform/PreferenceStore.h"

namespace eng {

class MemoryPreferenceStore;

// The process-wide platform ports. The app installs the real ones at start-up; tests install
// their own. Until something is installed, files() serves the local disk with the data folder
// "data" and the writable folder "user-data" in the working directory, and prefs() is an empty
// store in memory that is never persisted.
class Platform {
 public:
  static FileSystem& files();
  static void setFiles(std::shared_ptr<FileSystem> files);

  static PreferenceStore& prefs();
  // The same store, shared: for what must keep it alive across frames (a SaveScope in a routine).
  static std::shared_ptr<PreferenceStore> sharedPrefs();
  static void setPrefs(std::shared_ptr<PreferenceStore> prefs);
  // Installs a fresh, empty in-memory store and returns it (tests).
  static std::shared_ptr<MemoryPreferenceStore> useMemoryPrefs();
  // Installs the persistent store, <writable folder>/prefs.sqlite, committing in the background
  // (the app); the store it replaces first finishes its commits.
  static void useSqlitePrefs();
};

}  // namespace eng
