#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Typed values (integer, float, text) under text keys, kept in an SQLite file so that they
/// last across runs. Every write is its own transaction in a WAL journal: a process killed at
/// any moment keeps every write that had returned, and the file stays sound. A write does not
/// wait for the disk (synchronous = NORMAL); `Checkpoint` does, and the game calls it where a
/// lost power supply must not cost the player anything (level end, pause, going to the
/// background, exit; the store's destructor checkpoints too).
/// Reads go to the database each time through prepared statements (a few microseconds), so
/// nothing is cached and a write is seen by the next read. A key written with one type and read
/// with another gives the reader's default. Safe to use from several threads.
///
/// A file this process may not write (a read-only data folder or file) is opened to be read:
/// its values are copied into memory, a warning says that nothing is saved, and the file is
/// left as it was.
///
/// A damaged, non-database or foreign file at the path is renamed to
/// `<file>.damaged-<unix time>` (with its -wal and -shm), a warning names both paths, and the
/// store starts empty. If the file cannot be used at all, values are kept in memory only and an
/// error is logged; the game never stops over its preferences.
class PreferenceStore {
 public:
  /// The store's file name inside the data folder.
  static constexpr std::string_view kFileName = "prefs.sqlite";

  /// A store that keeps its values in memory only (for tools, tests and as a fallback).
  PreferenceStore();
  /// Opens or creates the store at `file`, setting aside a damaged file (see above).
  explicit PreferenceStore(std::filesystem::path file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// `<dataFolder>/prefs.sqlite`.
  static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  /// A NaN cannot be stored: it reads back as the default.
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string_view key, std::string_view value);

  /// Copies the journal into the file and syncs both to the disk. False when another copy of
  /// the game holds the file (the journal is then kept, still sound) or the checkpoint failed
  /// (logged). A no-op for a store without a writable file.
  bool Checkpoint();

  /// Whether values reach a file (false for the in-memory store, a read-only file and after a
  /// fallback).
  bool IsPersistent() const { return persistent_; }
  /// The values were read from a file that this run cannot write.
  bool IsReadOnly() const { return readOnly_; }
  /// The file given at construction (empty for the in-memory store).
  const std::filesystem::path& File() const { return file_; }

 private:
  void OpenFile();
  void OpenInMemory();
  /// Serves a copy of a file this process may not write; false when it cannot be read.
  bool OpenReadOnlyCopy();
  void PrepareStatements();
  /// Steps the lookup of `key`; true when a value of `sqliteType` is under it.
  bool FindValue(std::string_view key, int sqliteType) const;
  /// Runs the prepared upsert whose value is already bound; logs a failure.
  void CommitWrite(std::string_view key);

  std::filesystem::path file_;
  bool persistent_ = false;
  bool readOnly_ = false;
  sqlite3* database_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  mutable std::mutex mutex_;
  mutable bool readFailureLogged_ = false;
};

}  // namespace engine
