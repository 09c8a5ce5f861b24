#pragma once
#include <memory>
#include <string>

#include "engine/platform/PreferenceStoreBase.h"
#include "engine/platform/PreferenceWriter.h"

struct sqlite3;

namespace eng {

// The preference store in an SQLite database file. Every value is read into memory when the
// store opens; each commit writes a batch of sets in one transaction (write-ahead log, full
// sync), so a process killed at any moment leaves the last finished commit, never half of one.
// With Writes::Background, save() hands the sets to a writer thread and returns at once; sets
// saved while a commit runs go out together in the next one, and waitIdle() (or destroying the
// store) waits for them. Reads always see the latest sets. The database is opened and read on the
// constructing thread and then used by the writer thread alone.
// A database that cannot be opened or fails its integrity check is moved aside to
// <path>.corrupt and the store starts empty; if even that fails it keeps values in memory only.
class SqlitePreferenceStore : public PreferenceStoreBase {
 public:
  enum class Writes { OnSave, Background };

  explicit SqlitePreferenceStore(std::string path, Writes writes = Writes::OnSave);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool isPersistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // Transactions attempted (background writes only).
  int commitCount() const { return writer_ ? writer_->commitCount() : 0; }

  bool waitIdle() override;

 protected:
  // Background: hands the sets over, false when the store cannot persist or the last background
  // commit failed (its values are retried with the next batch).
  bool commit(const Values& pending) override;

 private:
  enum class OpenResult { Ok, Unusable, Busy };

  void openOrReplace();
  OpenResult open();
  bool configure();
  bool load();
  bool transact(const Values& pending);
  bool writeAll(const Values& pending);
  bool exec(const char* sql);
  void close();
  void moveAside();
  std::string lastError() const;

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<PreferenceWriter> writer_;  // destroyed first: it drains into db_
};

}  // namespace eng
