#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// A store for whole documents, one file `<name>.sk` each in the data folder. The caller turns
/// its object into text (JSON, for instance) and back; nothing in the game uses it yet.
class ReadWriteFile {
 public:
  /// Where the files go; the program sets its data folder at start-up.
  static void SetFolder(const std::filesystem::path& folder);

  /// Writes `data` to `<fileName>.sk`, replacing the file in one step so a crash leaves the old
  /// or the new document, never half of one. A failure is logged as "Luu loi! <reason>".
  static bool Save(const std::string& data, const std::string& fileName);
  /// The document saved under `fileName`, or nothing when there is none.
  static std::optional<std::string> Read(const std::string& fileName);
};
