/*
 * Persists preferences in one SQLite table. The constructor opens the database, checks it and
 * loads every row into the base's committed values, so later reads never touch the file. Saves
 * arrive through commit(), which runs a transaction directly or hands the sets to a writer thread.
 * Without a usable database the store still works in memory, but commits of pending sets fail.
 */
#include "engine/platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace eng {
namespace {

// These numbers are stored in the kind column, so changing one would misread existing databases.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// A prepared statement that finalises itself.
class Statement {
 public:
  // A failed prepare leaves stmt_ null, which callers test through operator bool.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool isBusy(int code) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
  // SQLITE_BUSY.
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Binds key and kind, lets bindValue bind the value, and runs the insert.
template <typename BindValue>
bool insertRow(sqlite3_stmt* stmt, const std::string& key, Kind kind, BindValue bindValue) {
  // A stepped statement must be reset before it can be bound again for the next row.
  sqlite3_reset(stmt);
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(stmt, 2, kind);
  bindValue(stmt);
  return sqlite3_step(stmt) == SQLITE_DONE;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Writes writes) : path_(std::move(path)) {
  openOrReplace();
  // The thread starts only after loading is done, so the two don't share db_ during start-up.
  if (db_ && writes == Writes::Background)
    writer_ = std::make_unique<PreferenceWriter>([this](const Values& batch) { return transact(batch); });
}

void SqlitePreferenceStore::openOrReplace() {
  const OpenResult first = open();
  if (first == OpenResult::Ok) return;
  // A locked file may be perfectly sound, so it is left in place rather than moved aside.
  if (first == OpenResult::Busy) {
    log("Preferences: " + path_ + " is locked by another process; preferences will not be saved this run");
    return;
  }
  moveAside();
  if (open() != OpenResult::Ok) {
    log("Preferences: cannot create " + path_ + "; preferences will not be saved this run");
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // The writer's last commit still uses db_, so it must end before the close.
  writer_.reset();
  close();
}

bool SqlitePreferenceStore::waitIdle() { return writer_ ? writer_->waitIdle() : true; }

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::open() {
  std::error_code ec;
  const std::filesystem::path file(path_);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Set before configure(), whose statements may already have to wait up to two seconds for a
  // lock.
  if (code == SQLITE_OK) sqlite3_busy_timeout(db_, 2000);
  if (code == SQLITE_OK && configure() && load()) return OpenResult::Ok;
  // Read before close(), which drops the handle that holds the error.
  const int failure = db_ ? sqlite3_extended_errcode(db_) : code;
  log("Preferences: cannot open " + path_ + ": " + lastError());
  close();
  // load() may have stopped midway; its partial rows must not pass for the player's preferences.
  committed() = Values{};
  return isBusy(failure) ? OpenResult::Busy : OpenResult::Unusable;
}

bool SqlitePreferenceStore::configure() {
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL")) return false;
  Statement check(db_, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return false;
  // quick_check answers with a single row "ok" when it finds no damage.
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (!verdict || std::string(verdict) != "ok") {
    log("Preferences: integrity check of " + path_ + " failed: " + (verdict ? verdict : "no answer"));
    return false;
  }
  // With kind in the primary key, one key can hold an int, a float and a string side by side.
  return exec(
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT NOT NULL, kind INTEGER NOT NULL, value, "
      "PRIMARY KEY(key, kind)) WITHOUT ROWID");
}

bool SqlitePreferenceStore::load() {
  Statement select(db_, "SELECT key, kind, value FROM prefs");
  if (!select) return false;
  Values& values = committed();
  int code;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = select.get();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    const std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    switch (sqlite3_column_int(row, 1)) {
      case kInt: values.ints[key] = sqlite3_column_int(row, 2); break;
      case kFloat: values.floats[key] = static_cast<float>(sqlite3_column_double(row, 2)); break;
      case kString: {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        values.strings[key].assign(value ? value : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        break;
      }
      default: log("Preferences: skipping a value of unknown kind under key " + key);
    }
  }
  // Any other code means the read broke off, and open() then treats the database as failed.
  return code == SQLITE_DONE;
}

bool SqlitePreferenceStore::commit(const Values& pending) {
  if (pending.empty()) return true;
  if (!db_) return false;
  if (!writer_) return transact(pending);
  writer_->submit(pending);
  // The batch just queued may not have been tried yet, so this reports the last finished commit.
  // On false the base keeps its sets pending and submits them again at the next save.
  return !writer_->failing();
}

bool SqlitePreferenceStore::transact(const Values& pending) {
  // IMMEDIATE takes the write lock up front, so a competing writer shows here and not halfway
  // through the rows.
  if (!exec("BEGIN IMMEDIATE")) {
    log("Preferences: cannot start saving to " + path_ + ": " + lastError());
    return false;
  }
  if (writeAll(pending) && exec("COMMIT")) return true;
  // Logged before the rollback, which would replace the error message.
  log("Preferences: saving to " + path_ + " failed, nothing was written: " + lastError());
  exec("ROLLBACK");
  return false;
}

bool SqlitePreferenceStore::writeAll(const Values& pending) {
  Statement insert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  if (!insert) return false;
  sqlite3_stmt* stmt = insert.get();
  for (const auto& [key, value] : pending.ints) {
    if (!insertRow(stmt, key, kInt, [v = value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, v); })) return false;
  }
  for (const auto& [key, value] : pending.floats) {
    if (!insertRow(stmt, key, kFloat, [v = value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, v); })) return false;
  }
  for (const auto& [key, value] : pending.strings) {
    const auto bindText = [&v = value](sqlite3_stmt* s) {
      sqlite3_bind_text(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    };
    if (!insertRow(stmt, key, kString, bindText)) return false;
  }
  return true;
}

bool SqlitePreferenceStore::exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqlitePreferenceStore::close() {
  // sqlite3_close refuses while statements are unfinalised, so each Statement must be gone by now.
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Keeps the unusable database (and its log) for inspection instead of deleting the player's data.
void SqlitePreferenceStore::moveAside() {
  std::error_code ec;
  const std::string aside = path_ + ".corrupt";
  std::filesystem::rename(path_, aside, ec);
  // A file that no longer exists needs no moving, so only a rename that left it in place stops
  // here.
  if (ec && std::filesystem::exists(path_)) {
    log("Preferences: cannot move " + path_ + " aside: " + ec.message());
    return;
  }
  // The -wal file can hold commits not yet copied into the main file, so it keeps the matching
  // name. The -shm file is only an index that SQLite rebuilds.
  std::filesystem::rename(path_ + "-wal", aside + "-wal", ec);
  std::filesystem::remove(path_ + "-shm", ec);
  log("Preferences: moved the unusable " + path_ + " to " + aside + " and started with empty preferences");
}

std::string SqlitePreferenceStore::lastError() const {
  // SQLite leaves the handle null when it cannot allocate one.
  return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

}  // namespace eng
