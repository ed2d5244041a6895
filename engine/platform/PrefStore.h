// The preference store: one flat namespace of string keys holding 32-bit integers, 32-bit floats
// or strings, kept in an SQLite file (<dir>/prefs.db, WAL journal, synchronous=NORMAL).
//
// A write with flush=true commits at once (together with every write still waiting); other
// writes wait in memory, where reads already see them, and are committed by Save() (the game
// saves at pause and quit) and by Close(). Each key has one type: reading it as another type
// gives the default.
//
// A file that cannot be read as a store is renamed aside ("prefs.db.unreadable-<time>") with a
// warning in the log, and the store starts empty; a readable file is never overwritten. When no
// file can be used at all the store keeps working in memory only (IsOpen() is false).
#pragma once
#include <cstdint>
#include <map>
#include <functional>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tv {

// $XDG_DATA_HOME/tolvary, or ~/.local/share/tolvary.
std::string DefaultDataDir();

class PrefStore {
 public:
  static PrefStore& Instance();

  PrefStore() = default;
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Opens (creating the folder and the file when missing) <dir>/prefs.db. An open store is
  // closed first. Returns false when no file could be used (the store then runs in memory).
  bool Open(const std::string& dir);
  // Commits waiting writes and closes the file; waiting writes are dropped when there is no file.
  void Close();
  bool IsOpen() const;
  // How far a commit of the open file goes before it returns. By default (synchronous=NORMAL
  // in WAL mode) it is in the write-ahead log, handed to the system but not synced: a killed
  // game loses nothing committed, a power cut may lose the last commits (never the file).
  // On: the log is synced at every commit (FULL), so a commit survives a power cut too.
  // For measuring; Open sets the default again. False when no file is open.
  bool SetSyncEveryCommit(bool on);
  // Path of the open file (empty when closed).
  std::string Path() const;
  // Changes whenever Open, Close or DeleteAll runs, so holders of derived state can reload.
  uint64_t Generation() const;

  int32_t GetInt(const std::string& key, int32_t def = 0);
  float GetFloat(const std::string& key, float def = 0.0f);
  std::string GetString(const std::string& key, const std::string& def = "");
  void SetInt(const std::string& key, int32_t value, bool flush = false);
  void SetFloat(const std::string& key, float value, bool flush = false);
  void SetString(const std::string& key, const std::string& value, bool flush = false);
  bool HasKey(const std::string& key);
  // Removes one key (committed with the next save, or at once with flush).
  void DeleteKey(const std::string& key, bool flush = false);
  // Removes every key, committed at once.
  void DeleteAll();
  // Commits every waiting write in one transaction.
  void Save();
  bool HasUnsavedChanges() const;

  // A grant that writes several keys (hints and the card claimed, the bar emptied, ...) holds a
  // Grant while it writes: the flushed writes made meanwhile commit together when the last
  // Grant ends, so a kill at any moment leaves the whole grant or none of it. Grants nest.
  class Grant {
   public:
    Grant();
    ~Grant();
    Grant(const Grant&) = delete;
    Grant& operator=(const Grant&) = delete;
  };
  // Called with the commit's number (1, 2, ...) just before and just after each commit
  // (`committed` false, then true): the fault tests stop the process there.
  static void SetCommitHook(std::function<void(int commit, bool committed)> hook);

 private:
  enum class Type : int { Int = 0, Float = 1, String = 2 };
  struct Value {
    bool erased = false;
    Type type = Type::Int;
    int32_t i = 0;
    float f = 0;
    std::string s;
  };
  enum class OpenResult { Ok, Unreadable, Failed };

  bool Lookup(const std::string& key, Value& out);  // pending first, then the file
  void Put(const std::string& key, Value v, bool flush);
  bool SaveLocked();
  OpenResult OpenFile(const std::string& path, std::string& why);
  void CloseFile();
  bool MoveAside(const std::string& path, std::string& movedTo);

  mutable std::mutex mu_;
  int grantDepth_ = 0;        // open Grant scopes
  bool flushWanted_ = false;  // a flushed write waits for the last Grant to end
  int commits_ = 0;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  std::string path_;
  std::map<std::string, Value> pending_;
  uint64_t generation_ = 0;
};

}  // namespace tv
