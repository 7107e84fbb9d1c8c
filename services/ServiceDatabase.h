#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

/// The services' own tables (analytics rows, the activated remote values, the reminder
/// schedule), kept in the preference store's database file next to its `prefs` table, through a
/// connection of their own. The connection follows the installed store: it opens the store's
/// file on first use and again whenever another store is installed (tests install one each).
/// With no store, or one kept in memory, the tables live in memory for the run.
/// Main thread only.
class ServiceDatabase {
 public:
  /// The connection for the installed store, with the tables created; never null (an
  /// in-memory database when the file cannot be used).
  static sqlite3* Handle();
  /// Opens `file` (or memory when empty) regardless of the installed store: for the reports
  /// printed by the command line, which read a data folder without running the game.
  static sqlite3* OpenFile(const std::filesystem::path& file);
  /// Closes the connection (it reopens on next use).
  static void Close();

  /// Runs `sql` (no parameters); logs and returns false on failure.
  static bool Exec(std::string_view sql);
};

/// A prepared statement, finalised when it goes out of scope.
class ServiceStatement {
 public:
  ServiceStatement(sqlite3* database, std::string_view sql);
  ~ServiceStatement();
  ServiceStatement(const ServiceStatement&) = delete;
  ServiceStatement& operator=(const ServiceStatement&) = delete;

  bool ok() const { return statement_ != nullptr; }
  ServiceStatement& Bind(int index, std::string_view text);
  ServiceStatement& Bind(int index, long long number);
  /// Steps once: true while a row is there.
  bool Step();
  /// Runs to the end; false (logged) when it failed.
  bool Run();
  std::string Text(int column) const;
  long long Integer(int column) const;

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};
