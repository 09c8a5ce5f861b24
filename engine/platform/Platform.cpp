/*
 * Holds the process's current file system and preference store in two function-local statics, each
 * created with a default on first use. Getters read a slot and setters replace its pointer, so a
 * reference from files() or prefs() outlives a replacement only if another shared_ptr keeps the
 * object.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace eng {
namespace {

std::shared_ptr<FileSystem>& filesSlot() {
  static std::shared_ptr<FileSystem> files = std::make_shared<LocalFileSystem>("data", "user-data");
  return files;
}

std::shared_ptr<PreferenceStore>& prefsSlot() {
  static std::shared_ptr<PreferenceStore> prefs = std::make_shared<MemoryPreferenceStore>();
  return prefs;
}

}  // namespace

FileSystem& Platform::files() { return *filesSlot(); }

void Platform::setFiles(std::shared_ptr<FileSystem> files) { filesSlot() = std::move(files); }

PreferenceStore& Platform::prefs() { return *prefsSlot(); }

std::shared_ptr<PreferenceStore> Platform::sharedPrefs() { return prefsSlot(); }

void Platform::setPrefs(std::shared_ptr<PreferenceStore> prefs) {
  // Null installs a fresh, empty store, so prefs() has something to dereference.
  prefsSlot() = prefs ? std::move(prefs) : std::make_shared<MemoryPreferenceStore>();
}

std::shared_ptr<MemoryPreferenceStore> Platform::useMemoryPrefs() {
  auto store = std::make_shared<MemoryPreferenceStore>();
  prefsSlot() = store;
  return store;
}

void Platform::useSqlitePrefs() {
  // The path is taken from files() now; a later setFiles() does not move the database.
  prefsSlot() = std::make_shared<SqlitePreferenceStore>(files().writableFolder() + "/prefs.sqlite",
                                                        SqlitePreferenceStore::Writes::Background);
}

}  // namespace eng
