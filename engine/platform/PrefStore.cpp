/*
 * Keeps typed settings in an SQLite file, with a map of waiting writes in front of it. The setters
 * put a Value into pending_, Lookup asks that map before the file, and SaveLocked writes the whole
 * map in one transaction and empties it only after the commit. Open must succeed before anything
 * reaches the disk; until then the same calls work on the map alone. mu_ guards the store and is
 * not recursive: Lookup, SaveLocked, OpenFile and CloseFile expect the caller to hold it, while
 * Put takes it itself.
 */
#include "engine/platform/PrefStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace tv {

namespace {

const char* kFileName = "prefs.db";

// lstat looks at the link itself, so a link counts as existing even when its target is gone.
bool FileExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Result codes that mean "this file is damaged or not a database": only such a file is moved
// aside. A full disk, a file we may not read or an I/O error says nothing about the file's
// contents: the game then runs on defaults in memory and leaves the file as it is.
bool IsUnreadableCode(int rc) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff gives 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Allocated once and never deleted, so the hook can still be called when the static store saves in
// its destructor at exit.
std::function<void(int, bool)>& CommitHook() {
  static auto* hook = new std::function<void(int, bool)>();
  return *hook;
}

std::string Timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/tolvary";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/tolvary";
  return ".tolvary";
}

PrefStore& PrefStore::Instance() {
  static PrefStore store;
  return store;
}

PrefStore::~PrefStore() {
  std::lock_guard<std::mutex> lock(mu_);
  if (db_) SaveLocked();
  CloseFile();
}

bool PrefStore::IsOpen() const {
  std::lock_guard<std::mutex> lock(mu_);
  return db_ != nullptr;
}

bool PrefStore::SetSyncEveryCommit(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  return db_ && sqlite3_exec(db_, on ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr,
                             nullptr) == SQLITE_OK;
}

std::string PrefStore::Path() const {
  std::lock_guard<std::mutex> lock(mu_);
  return db_ ? path_ : std::string();
}

uint64_t PrefStore::Generation() const {
  std::lock_guard<std::mutex> lock(mu_);
  return generation_;
}

bool PrefStore::HasUnsavedChanges() const {
  std::lock_guard<std::mutex> lock(mu_);
  return !pending_.empty();
}

void PrefStore::CloseFile() {
  // Statements go first: sqlite3_close refuses a connection that still has some. Finalizing null
  // does nothing, so this also serves an OpenFile that failed halfway.
  for (sqlite3_stmt** st : {&get_, &put_, &del_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

PrefStore::OpenResult PrefStore::OpenFile(const std::string& path, std::string& why) {
  const bool existed = FileExists(path);
  // The message must be read before CloseFile, since it belongs to the connection. A file that was
  // not there before this call is never reported Unreadable, so Open does not move a new file
  // aside.
  auto fail = [&](int rc, const char* what) {
    why = std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    CloseFile();
    return existed && IsUnreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Failed;
  };
  // Never through a link: a link planted in the data folder must not make the game write elsewhere.
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                           nullptr);
  if (rc != SQLITE_OK) return fail(rc, "open");
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);

  // The first statements read the header: a file that is not a database fails here.
  rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "journal mode");
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "synchronous");

  // quick_check answers with a single row "ok" for a sound file, otherwise with rows describing
  // the damage; the first row is enough to decide. No row leaves verdict empty, which is rejected
  // too.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "check");
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW && sqlite3_column_text(check, 0))
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, "check");
  if (verdict != "ok") {
    why = "integrity check: " + verdict;
    CloseFile();
    return existed ? OpenResult::Unreadable : OpenResult::Failed;
  }

  // The value column has no declared type, so SQLite stores what is bound without converting it;
  // the type column tells Lookup how to read it back.
  rc = sqlite3_exec(db_,
                    "CREATE TABLE IF NOT EXISTS prefs ("
                    " key TEXT PRIMARY KEY NOT NULL,"
                    " type INTEGER NOT NULL,"
                    " value) WITHOUT ROWID",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "create table");

  // A table of another shape (not our file) makes these fail: treat the file as unreadable.
  struct { sqlite3_stmt** st; const char* sql; } stmts[] = {
      {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
      {&put_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&del_, "DELETE FROM prefs WHERE key = ?1"},
  };
  for (auto& s : stmts) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr);
    if (rc != SQLITE_OK) {
      // A plain error here is a table of another shape: a database that is not ours.
      const bool foreign = (rc & 0xff) == SQLITE_ERROR || IsUnreadableCode(rc);
      why = std::string("schema: ") + sqlite3_errmsg(db_);
      CloseFile();
      return existed && foreign ? OpenResult::Unreadable : OpenResult::Failed;
    }
  }
  if (sqlite3_db_readonly(db_, "main") == 1)
    Log::Warning("[PrefStore] '" + path + "' is read-only: changes will not be kept");
  return OpenResult::Ok;
}

bool PrefStore::MoveAside(const std::string& path, std::string& movedTo) {
  std::string base = path + ".unreadable-" + Timestamp();
  movedTo = base;
  // Tries the plain name, then -2, -3 and so on, so that two files set aside within the same
  // second do not overwrite each other.
  for (int n = 2; FileExists(movedTo) && n < 1000; ++n) movedTo = base + "-" + std::to_string(n);
  if (::rename(path.c_str(), movedTo.c_str()) != 0) return false;
  // The journal files belong to the moved file.
  for (const char* suffix : {"-wal", "-shm"}) {
    // SQLite finds these by name, so left behind they would be taken for the journal of the new
    // prefs.db.
    const std::string from = path + suffix;
    if (FileExists(from)) ::rename(from.c_str(), (movedTo + suffix).c_str());
  }
  return true;
}

bool PrefStore::Open(const std::string& dir) {
  std::lock_guard<std::mutex> lock(mu_);
  if (db_) {
    SaveLocked();
    CloseFile();
  }
  // Writes made while no file was open end here and are not carried into the new file. The
  // generation changes even when opening fails below, because the old contents are no longer
  // visible either way.
  pending_.clear();
  ++generation_;
  path_.clear();

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log::Error("[PrefStore] cannot create the folder '" + dir + "': " + ec.message() +
               "; settings are kept in memory only");
    return false;
  }
  const std::string path = (std::filesystem::path(dir) / kFileName).string();
  std::string why;
  OpenResult r = OpenFile(path, why);
  if (r == OpenResult::Unreadable) {
    std::string movedTo;
    if (!MoveAside(path, movedTo)) {
      Log::Error("[PrefStore] '" + path + "' cannot be read (" + why +
                 ") nor moved aside; settings are kept in memory only");
      return false;
    }
    Log::Warning("[PrefStore] '" + path + "' cannot be read (" + why + "); moved it to '" + movedTo +
                 "' and starting with empty settings");
    r = OpenFile(path, why);
  }
  if (r != OpenResult::Ok) {
    Log::Error("[PrefStore] cannot open '" + path + "' (" + why + "); settings are kept in memory only");
    return false;
  }
  path_ = path;
  return true;
}

void PrefStore::Close() {
  std::lock_guard<std::mutex> lock(mu_);
  if (db_) SaveLocked();
  CloseFile();
  pending_.clear();
  path_.clear();
  ++generation_;
}

bool PrefStore::Lookup(const std::string& key, Value& out) {
  if (auto it = pending_.find(key); it != pending_.end()) {
    if (it->second.erased) return false;
    out = it->second;
    return true;
  }
  if (!db_) return false;
  sqlite3_reset(get_);
  sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  bool found = false;
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    found = true;
    out.erased = false;
    out.type = static_cast<Type>(sqlite3_column_int(get_, 0));
    switch (out.type) {
      case Type::Int: out.i = static_cast<int32_t>(sqlite3_column_int64(get_, 1)); break;
      case Type::Float: out.f = static_cast<float>(sqlite3_column_double(get_, 1)); break;
      case Type::String: {
        const unsigned char* t = sqlite3_column_text(get_, 1);
        out.s.assign(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(sqlite3_column_bytes(get_, 1)));
        break;
      }
      default: found = false; break;
    }
  } else if (rc != SQLITE_DONE) {
    Log::Error("[PrefStore] reading '" + key + "' failed: " + sqlite3_errmsg(db_));
  }
  // Resetting ends the read the statement holds open, and clearing drops the pointer to key, which
  // was bound without a copy and may not outlive this call.
  sqlite3_reset(get_);
  sqlite3_clear_bindings(get_);
  return found;
}

// Writes all of pending_ or none of it. True means nothing failed, which includes an empty map and
// a store without a file, where the writes stay in pending_.
bool PrefStore::SaveLocked() {
  if (pending_.empty() || !db_) return true;
  // IMMEDIATE takes the write lock up front, so a busy file fails here and not halfway through the
  // writes.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(std::string("[PrefStore] save failed to start: ") + sqlite3_errmsg(db_));
    return false;
  }
  bool ok = true;
  for (const auto& [key, v] : pending_) {
    sqlite3_stmt* st = v.erased ? del_ : put_;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!v.erased) {
      sqlite3_bind_int(st, 2, static_cast<int>(v.type));
      switch (v.type) {
        case Type::Int: sqlite3_bind_int64(st, 3, v.i); break;
        case Type::Float: sqlite3_bind_double(st, 3, static_cast<double>(v.f)); break;
        case Type::String:
          sqlite3_bind_text(st, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
          break;
      }
    }
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE) {
      Log::Error("[PrefStore] writing '" + key + "' failed: " + sqlite3_errmsg(db_));
      ok = false;
      break;
    }
  }
  // Counted before the commit so both hook calls get the same number; an attempt that fails after
  // BEGIN uses one up too. The hook runs with mu_ held and must not call back into the store.
  const int commit = ++commits_;
  if (ok && CommitHook()) CommitHook()(commit, false);
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(std::string("[PrefStore] save failed: ") + sqlite3_errmsg(db_));
    ok = false;
  }
  if (ok && CommitHook()) CommitHook()(commit, true);
  if (!ok) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;  // the writes stay waiting in memory
  }
  pending_.clear();
  return true;
}

// A later write to the same key replaces the waiting one, so only the last value reaches the file.
// A flush saves the whole map, not just this key. Inside a Grant it is only noted in flushWanted_.
void PrefStore::Put(const std::string& key, Value v, bool flush) {
  std::lock_guard<std::mutex> lock(mu_);
  pending_[key] = std::move(v);
  if (!flush) return;
  if (grantDepth_ > 0) flushWanted_ = true;  // with the rest of the grant
  else SaveLocked();
}

PrefStore::Grant::Grant() {
  PrefStore& s = Instance();
  std::lock_guard<std::mutex> lock(s.mu_);
  // The lock is held only while counting, so the setters called inside the scope can take it.
  ++s.grantDepth_;
}

PrefStore::Grant::~Grant() {
  PrefStore& s = Instance();
  std::lock_guard<std::mutex> lock(s.mu_);
  // With two nested Grants the inner end brings the depth from 2 to 1 and returns; the outer one
  // reaches 0 and saves. Without a flushed write in between nothing is committed here, and the
  // writes keep waiting.
  if (--s.grantDepth_ > 0 || !s.flushWanted_) return;
  s.flushWanted_ = false;
  s.SaveLocked();
}

void PrefStore::SetCommitHook(std::function<void(int commit, bool committed)> hook) { CommitHook() = std::move(hook); }

int32_t PrefStore::GetInt(const std::string& key, int32_t def) {
  std::lock_guard<std::mutex> lock(mu_);
  Value v;
  return Lookup(key, v) && v.type == Type::Int ? v.i : def;
}

float PrefStore::GetFloat(const std::string& key, float def) {
  std::lock_guard<std::mutex> lock(mu_);
  Value v;
  return Lookup(key, v) && v.type == Type::Float ? v.f : def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) {
  std::lock_guard<std::mutex> lock(mu_);
  Value v;
  return Lookup(key, v) && v.type == Type::String ? v.s : def;
}

void PrefStore::SetInt(const std::string& key, int32_t value, bool flush) {
  Value v;
  v.type = Type::Int;
  v.i = value;
  Put(key, std::move(v), flush);
}

void PrefStore::SetFloat(const std::string& key, float value, bool flush) {
  Value v;
  v.type = Type::Float;
  v.f = value;
  Put(key, std::move(v), flush);
}

void PrefStore::SetString(const std::string& key, const std::string& value, bool flush) {
  Value v;
  v.type = Type::String;
  v.s = value;
  Put(key, std::move(v), flush);
}

bool PrefStore::HasKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(mu_);
  Value v;
  return Lookup(key, v);
}

void PrefStore::DeleteKey(const std::string& key, bool flush) {
  Value v;
  // A delete is a waiting write too: the entry stays in pending_ so that Lookup hides the row
  // until SaveLocked deletes it.
  v.erased = true;
  Put(key, std::move(v), flush);
}

void PrefStore::DeleteAll() {
  std::lock_guard<std::mutex> lock(mu_);
  // Waiting writes go first, or the next save would bring their keys back. The DELETE runs outside
  // an explicit transaction, so SQLite commits it by itself, without the hook.
  pending_.clear();
  ++generation_;
  if (db_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
    Log::Error(std::string("[PrefStore] clearing failed: ") + sqlite3_errmsg(db_));
}

void PrefStore::Save() {
  std::lock_guard<std::mutex> lock(mu_);
  SaveLocked();
}

}  // namespace tv
