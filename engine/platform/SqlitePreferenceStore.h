#pragma once
#include <string>

#include "engine/platform/PreferenceStoreBase.h"

struct sqlite3;

namespace eng {

// The preference store in an SQLite database file. Every value is read into memory when the
// store opens; save() writes the pending sets in one transaction (write-ahead log, full sync),
// so a process killed at any moment leaves either the previous or the new flush, never half.
// A database that cannot be opened or fails its integrity check is moved aside to
// <path>.corrupt and the store starts empty; if even that fails it keeps values in memory only.
class SqlitePreferenceStore : public PreferenceStoreBase {
 public:
  explicit SqlitePreferenceStore(std::string path);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool isPersistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

 protected:
  bool commit(const Values& pending) override;

 private:
  enum class OpenResult { Ok, Unusable, Busy };

  OpenResult open();
  bool configure();
  bool load();
  bool writeAll(const Values& pending);
  bool exec(const char* sql);
  void close();
  void moveAside();
  std::string lastError() const;

  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace eng
