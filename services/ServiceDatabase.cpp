/*
 * Keeps one SQLite connection for the services' tables and wraps the statements run on it.
 * `Handle` compares the installed preference store with the one the connection was opened for, and
 * reopens when they differ, unless `OpenFile` pinned the connection. Opening falls back to an
 * in-memory database when the file cannot be opened or the tables cannot be created, so callers
 * carry on with records that last only until the connection closes. The connection is shared
 * static state used without locks.
 */
#include "services/ServiceDatabase.h"

#include "engine/log/Log.h"
#include "engine/store/Prefs.h"

namespace {

// Another connection (the store's own) writes the same file; wait for it rather than fail.
constexpr int kBusyTimeoutMs = 2000;

// Runs on each open, hence IF NOT EXISTS. A table already in the file keeps its columns, so a
// changed column list here does not reach existing files.
constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS analytics("
    "  id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, kind TEXT NOT NULL,"
    "  name TEXT NOT NULL, params TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS remote_config("
    "  key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS notifications("
    "  id INTEGER PRIMARY KEY, identifier TEXT NOT NULL, title TEXT NOT NULL,"
    "  body TEXT NOT NULL, seconds INTEGER NOT NULL, scheduled_at INTEGER NOT NULL);";

struct Connection {
  sqlite3* database = nullptr;
  /// The store the connection was opened for (compared by address and file).
  const engine::PreferenceStore* store = nullptr;
  std::filesystem::path file;
  /// Opened for a given file (OpenFile): kept whatever store is installed.
  bool pinned = false;
};

// Holds a plain pointer with no destructor behind it: `Close` is what releases the database.
Connection& Current() {
  static Connection connection;
  return connection;
}

// Each call makes a new, empty database that disappears when its connection closes.
sqlite3* OpenMemory() {
  sqlite3* database = nullptr;
  sqlite3_open(":memory:", &database);
  return database;
}

// On a WAL journal (the store's file) records are written as the store writes its own: each
// reaches the journal before the call returns, the disk sync waits for the store's checkpoints.
// Without this every event (one at each level start) waited for the disk.
void SyncLikeTheStore(sqlite3* database) {
  ServiceStatement journal(database, "PRAGMA journal_mode");
  if (journal.Step() && journal.Text(0) == "wal") {
    sqlite3_exec(database, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  }
}

sqlite3* OpenAt(const std::filesystem::path& file) {
  if (file.empty()) return OpenMemory();
  sqlite3* database = nullptr;
  // There is no create flag, so a missing file is an error that leads to the memory fallback, not
  // a new file. NOMUTEX drops SQLite's lock on the connection, so two threads must not use it at
  // once.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.string().c_str(), &database, flags, nullptr) != SQLITE_OK) {
    engine::Log::Warning("Services cannot open " + file.string() + " (" + sqlite3_errmsg(database) +
                         "); their records stay in memory.");
    // A failed open usually still yields a handle. It holds the message logged above, so it is
    // closed only afterwards.
    sqlite3_close_v2(database);
    return OpenMemory();
  }
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  SyncLikeTheStore(database);
  return database;
}

// Takes the pointer by reference because a failure closes the caller's connection and puts an
// in-memory one in its place.
void CreateTables(sqlite3*& database) {
  char* error = nullptr;
  if (sqlite3_exec(database, kSchemaSql, nullptr, nullptr, &error) == SQLITE_OK) return;
  engine::Log::Warning(std::string("Services cannot create their tables (") +
                       (error ? error : "unknown") + "); their records stay in memory.");
  sqlite3_free(error);
  sqlite3_close_v2(database);
  database = OpenMemory();
  sqlite3_exec(database, kSchemaSql, nullptr, nullptr, nullptr);
}

}  // namespace

sqlite3* ServiceDatabase::Handle() {
  Connection& connection = Current();
  const engine::PreferenceStore* store = engine::Prefs::Installed();
  std::filesystem::path file = store && store->IsPersistent() ? store->File() : "";
  // Comparing the file as well as the address catches a new store created at the address of a
  // destroyed one.
  if (connection.database &&
      (connection.pinned || (connection.store == store && connection.file == file))) {
    return connection.database;
  }
  // Pointers handed out earlier are no longer valid after this, so ask for the handle again
  // instead of keeping it.
  Close();
  connection.database = OpenAt(file);
  CreateTables(connection.database);
  connection.store = store;
  connection.file = file;
  return connection.database;
}

sqlite3* ServiceDatabase::OpenFile(const std::filesystem::path& file) {
  // Also resets the record, which leaves `store` null for a pinned connection.
  Close();
  Connection& connection = Current();
  connection.database = OpenAt(file);
  CreateTables(connection.database);
  connection.file = file;
  connection.pinned = true;
  return connection.database;
}

void ServiceDatabase::Close() {
  Connection& connection = Current();
  if (connection.database) sqlite3_close_v2(connection.database);
  // Clears the pin too, so the next `Handle` follows the installed store again.
  connection = Connection{};
}

bool ServiceDatabase::Exec(std::string_view sql) {
  char* error = nullptr;
  // `sqlite3_exec` needs a terminating null, which a string view does not promise.
  std::string text(sql);
  if (sqlite3_exec(Handle(), text.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
  engine::Log::Warning(std::string("Services database: ") + (error ? error : "unknown error"));
  sqlite3_free(error);
  return false;
}

// Passing the length lets the view lack a terminating null. Only the first statement in `sql` is
// compiled. After a failure `ok` is false, and `Bind`, `Step` and `Run` do nothing.
ServiceStatement::ServiceStatement(sqlite3* database, std::string_view sql) : database_(database) {
  if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_,
                         nullptr) != SQLITE_OK) {
    engine::Log::Warning(std::string("Services database: ") + sqlite3_errmsg(database));
    statement_ = nullptr;
  }
}

ServiceStatement::~ServiceStatement() {
  sqlite3_finalize(statement_);
}

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may
// go at once.
ServiceStatement& ServiceStatement::Bind(int index, std::string_view text) {
  if (statement_) {
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  return *this;
}

ServiceStatement& ServiceStatement::Bind(int index, long long number) {
  if (statement_) sqlite3_bind_int64(statement_, index, number);
  return *this;
}

// False means either no more rows or an error, and nothing is logged; use `Run` where a failure
// must be noticed.
bool ServiceStatement::Step() {
  return statement_ && sqlite3_step(statement_) == SQLITE_ROW;
}

bool ServiceStatement::Run() {
  if (!statement_) return false;
  int code = sqlite3_step(statement_);
  while (code == SQLITE_ROW) code = sqlite3_step(statement_);
  if (code == SQLITE_DONE) return true;
  engine::Log::Warning(std::string("Services database: ") + sqlite3_errmsg(database_));
  return false;
}

// Call only after `Step` returned true. Columns count from 0, unlike parameters. NULL becomes an
// empty string, and the copy is needed because SQLite's buffer does not outlast the next step.
std::string ServiceStatement::Text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return bytes ? std::string(bytes) : std::string();
}

long long ServiceStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}
