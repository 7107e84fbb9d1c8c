#include "engine/store/PreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/DamagedFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks a database as ours ("PPLF"), so a foreign file is recognised and not written into.
constexpr std::int32_t kApplicationId = 0x50504C46;
constexpr int kSchemaVersion = 1;
// Another copy of the game may hold the file for a moment; wait rather than fail.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kBusyRetryMs = 5;

constexpr const char* kSelectSql = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// The value column has no declared type, so SQLite keeps each value's own type. Run under the
// write lock, after checking the file is still empty: copies of the game started together on a
// fresh data folder race to create it, and the ones that lose find the table made.
std::string CreateSql() {
  return "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
         "PRAGMA application_id = " +
         std::to_string(kApplicationId) +
         ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
}

/// Why a database was refused, and whether the file itself is to blame (not a database,
/// corrupt, foreign) rather than out of reach (locked, unwritable folder).
struct Refusal {
  std::string reason;
  bool damaged = false;
};

bool IsDamageCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Refusal FailedCall(sqlite3* database, int code, const std::string& what) {
  return Refusal{what + ": " + sqlite3_errmsg(database), IsDamageCode(code)};
}

// Runs a statement that yields one row and returns its first column as text.
std::optional<std::string> QueryText(sqlite3* database, const char* sql, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  std::optional<std::string> text;
  if (code == SQLITE_OK) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      text = bytes ? bytes : "";
      code = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return text;
}

bool Compiles(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  sqlite3_finalize(statement);
  return code == SQLITE_OK;
}

// Whether the open database holds nothing yet; else a refusal unless it is sound and ours.
struct Contents {
  std::optional<Refusal> refusal;
  bool fresh = false;
};

Contents CheckSoundAndOurs(sqlite3* database) {
  int code = SQLITE_OK;
  const std::optional<std::string> check = QueryText(database, "PRAGMA quick_check", code);
  if (!check) return {FailedCall(database, code, "integrity check failed")};
  if (*check != "ok") return {Refusal{"integrity check failed: " + *check, true}};
  const std::optional<std::string> objects =
      QueryText(database, "SELECT count(*) FROM sqlite_schema", code);
  if (!objects) return {FailedCall(database, code, "schema unreadable")};
  const std::optional<std::string> owner = QueryText(database, "PRAGMA application_id", code);
  if (!owner) return {FailedCall(database, code, "schema unreadable")};
  const bool fresh = *objects == "0";
  if (!fresh && (*owner != std::to_string(kApplicationId) || !Compiles(database, kSelectSql))) {
    return {Refusal{"foreign schema", true}};
  }
  return {std::nullopt, fresh};
}

// Switching the journal needs the whole file to itself, and SQLite answers "busy" at once
// rather than wait when copies of the game open a new file together: try again for a while.
std::optional<std::string> SetWalJournal(sqlite3* database, int& code) {
  for (int waited = 0;; waited += kBusyRetryMs) {
    std::optional<std::string> journal = QueryText(database, "PRAGMA journal_mode = WAL", code);
    if (journal || (code & 0xff) != SQLITE_BUSY || waited >= kBusyTimeoutMs) return journal;
    sqlite3_sleep(kBusyRetryMs);
  }
}

// Makes the table unless another copy of the game made it first (then checks that one).
std::optional<Refusal> CreateTable(sqlite3* database) {
  int code = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return FailedCall(database, code, "cannot create the table");
  Contents contents = CheckSoundAndOurs(database);
  if (!contents.refusal && contents.fresh) {
    code = sqlite3_exec(database, CreateSql().c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) contents.refusal = FailedCall(database, code, "cannot create the table");
  }
  if (contents.refusal) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    return contents.refusal;
  }
  code = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return FailedCall(database, code, "cannot create the table");
  return std::nullopt;
}

// Checks that the open database is sound and ours (or new), then sets up the journal and,
// for a new file, the table.
std::optional<Refusal> CheckAndPrepare(sqlite3* database) {
  int code = SQLITE_OK;
  const Contents contents = CheckSoundAndOurs(database);
  if (contents.refusal) return contents.refusal;
  const bool fresh = contents.fresh;
  // Each commit reaches the journal before it returns, so a killed process loses nothing that
  // was acknowledged; the disk sync waits for the checkpoints (level end, pause, exit). Set
  // before the journal switch, which only a new, empty file goes through: it then waits for
  // fewer disk syncs.
  code = sqlite3_exec(database, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return FailedCall(database, code, "cannot set the sync mode");
  const std::optional<std::string> journal = SetWalJournal(database, code);
  if (!journal) return FailedCall(database, code, "cannot set the journal");
  if (*journal != "wal" && *journal != "memory") return Refusal{"no WAL journal", false};
  if (fresh) return CreateTable(database);
  return std::nullopt;
}

// A file URI for `path`: the characters URIs give a meaning are escaped.
std::string FileUri(const std::string& path, std::string_view query) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  uri += query;
  return uri;
}

// Whether this process may change the file and make its journal beside it.
bool Writable(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

// Opens the file only to read it: normally, else (a read-only folder where the journal's
// index cannot be made) as a file nobody changes meanwhile.
sqlite3* OpenForReading(const fs::path& file, Refusal& refusal) {
  for (const std::string_view query : {"?mode=ro", "?immutable=1"}) {
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int code =
        sqlite3_open_v2(FileUri(file.string(), query).c_str(), &database, flags, nullptr);
    if (code == SQLITE_OK) {
      sqlite3_extended_result_codes(database, 1);
      sqlite3_busy_timeout(database, kBusyTimeoutMs);
      const Contents contents = CheckSoundAndOurs(database);
      if (!contents.refusal && !contents.fresh) return database;
      refusal = contents.refusal.value_or(Refusal{"it holds no values", false});
    } else {
      refusal = Refusal{database ? sqlite3_errmsg(database) : sqlite3_errstr(code), false};
    }
    sqlite3_close_v2(database);
  }
  return nullptr;
}

struct OpenOutcome {
  sqlite3* database = nullptr;
  Refusal refusal;
};

OpenOutcome OpenChecked(const std::string& location) {
  sqlite3* database = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(location.c_str(), &database, flags, nullptr);
  std::optional<Refusal> refusal;
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    refusal = CheckAndPrepare(database);
  } else {
    refusal =
        Refusal{database ? sqlite3_errmsg(database) : sqlite3_errstr(code), IsDamageCode(code)};
  }
  if (!refusal) return OpenOutcome{database, {}};
  sqlite3_close_v2(database);
  return OpenOutcome{nullptr, std::move(*refusal)};
}

// Clears the lookup's binding and result when a read is done, whatever path it leaves by.
class StatementReset {
 public:
  explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementReset() {
    if (!statement_) return;
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementReset(const StatementReset&) = delete;
  StatementReset& operator=(const StatementReset&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

}  // namespace

PreferenceStore::PreferenceStore() {
  OpenInMemory();
}

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {
  OpenFile();
}

PreferenceStore::~PreferenceStore() {
  Checkpoint();
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(database_);
}

fs::path PreferenceStore::FileIn(const fs::path& dataFolder) {
  return dataFolder / kFileName;
}

void PreferenceStore::OpenFile() {
  std::error_code error;
  if (fs::exists(file_, error) && !Writable(file_) && OpenReadOnlyCopy()) return;
  OpenOutcome outcome = OpenChecked(file_.string());
  if (!outcome.database && outcome.refusal.damaged && fs::exists(file_, error)) {
    const std::optional<fs::path> aside = DamagedFile::SetAside(file_, std::time(nullptr));
    if (aside) {
      Log::Warning("Preference store " + file_.string() + " is damaged (" + outcome.refusal.reason +
                   "); moved it aside to " + aside->string() + " and starting with defaults");
      outcome = OpenChecked(file_.string());
    } else {
      outcome.refusal.reason += "; could not move it aside";
    }
  }
  if (!outcome.database) {
    Log::Error("Preference store " + file_.string() + " cannot be used (" + outcome.refusal.reason +
               "); values are kept in memory only this run");
    OpenInMemory();
    return;
  }
  database_ = outcome.database;
  persistent_ = true;
  PrepareStatements();
}

bool PreferenceStore::OpenReadOnlyCopy() {
  Refusal refusal;
  sqlite3* source = OpenForReading(file_, refusal);
  if (!source) {
    Log::Error("Preference store " + file_.string() + " is read-only and cannot be read (" +
               refusal.reason + ")");
    return false;
  }
  // The saved values are copied into memory: this run reads them and sees its own writes, and
  // the file is left as it was.
  OpenInMemory();
  sqlite3_backup* copy =
      database_ ? sqlite3_backup_init(database_, "main", source, "main") : nullptr;
  const int code = copy ? sqlite3_backup_step(copy, -1) : SQLITE_ERROR;
  sqlite3_backup_finish(copy);
  sqlite3_close_v2(source);
  if (code != SQLITE_DONE) {
    Log::Error("Preference store " + file_.string() +
               " is read-only and could not be copied; starting with defaults in memory");
    return true;
  }
  readOnly_ = true;
  Log::Warning("Preference store " + file_.string() +
               " is read-only: the saved progress is read, but nothing is saved this run");
  return true;
}

void PreferenceStore::OpenInMemory() {
  const OpenOutcome outcome = OpenChecked(":memory:");
  database_ = outcome.database;
  persistent_ = false;
  if (!database_) {
    Log::Error("Preference store: no in-memory database either (" + outcome.refusal.reason + ")");
    return;
  }
  PrepareStatements();
}

void PreferenceStore::PrepareStatements() {
  const int flags = SQLITE_PREPARE_PERSISTENT;
  sqlite3_prepare_v3(database_, kSelectSql, -1, flags, &select_, nullptr);
  sqlite3_prepare_v3(database_, kUpsertSql, -1, flags, &upsert_, nullptr);
  if (!select_ || !upsert_) {
    Log::Error(std::string("Preference store: cannot prepare statements: ") +
               sqlite3_errmsg(database_));
  }
}

bool PreferenceStore::FindValue(std::string_view key, int sqliteType) const {
  if (!select_) return false;
  BindText(select_, 1, key);
  const int code = sqlite3_step(select_);
  if (code == SQLITE_ROW) return sqlite3_column_type(select_, 0) == sqliteType;
  if (code != SQLITE_DONE && !readFailureLogged_) {
    // Logged once: tunables are read at every use and would flood the log.
    readFailureLogged_ = true;
    Log::Error("Preference store: reading " + std::string(key) +
               " failed: " + sqlite3_errmsg(database_) + "; defaults are served");
  }
  return false;
}

bool PreferenceStore::Checkpoint() {
  std::lock_guard lock(mutex_);
  if (!persistent_ || readOnly_ || !database_) return true;
  const int code =
      sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  // Busy: another copy of the game is reading or writing; its own checkpoint will follow.
  if ((code & 0xff) != SQLITE_BUSY) {
    Log::Warning("Preference store: the checkpoint of " + file_.string() +
                 " failed: " + sqlite3_errmsg(database_));
  }
  return false;
}

void PreferenceStore::CommitWrite(std::string_view key) {
  BindText(upsert_, 1, key);
  const int code = sqlite3_step(upsert_);
  if (code != SQLITE_DONE) {
    Log::Error("Preference store: writing " + std::string(key) +
               " failed: " + sqlite3_errmsg(database_));
  }
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  std::lock_guard lock(mutex_);
  const StatementReset reset(select_);
  if (!FindValue(key, SQLITE_INTEGER)) return fallback;
  return static_cast<int>(sqlite3_column_int64(select_, 0));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  std::lock_guard lock(mutex_);
  if (!upsert_) return;
  sqlite3_bind_int64(upsert_, 2, value);
  CommitWrite(key);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  std::lock_guard lock(mutex_);
  const StatementReset reset(select_);
  if (!FindValue(key, SQLITE_FLOAT)) return fallback;
  return static_cast<float>(sqlite3_column_double(select_, 0));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  if (!upsert_) return;
  sqlite3_bind_double(upsert_, 2, static_cast<double>(value));
  CommitWrite(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  const StatementReset reset(select_);
  if (!FindValue(key, SQLITE_TEXT)) return std::string(fallback);
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
  const int length = sqlite3_column_bytes(select_, 0);
  return bytes ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  if (!upsert_) return;
  BindText(upsert_, 2, value);
  CommitWrite(key);
}

}  // namespace engine
