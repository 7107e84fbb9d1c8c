/*
 * Keeps each document in its own file within one folder, writing through a temporary file and a
 * rename. Save and Read both check the name before a path is built from it. SetFolder redirects
 * later calls; until it is called, files go to the system's temporary directory.
 */
#include "game/ReadWriteFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"

namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder = std::filesystem::temp_directory_path();
  return folder;
}

// A plain file name: letters, digits, '_', '-' and '.', so a name can never reach another folder.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 128) return false;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || c == '.';
    if (!plain) return false;
  }
  return name.find("..") == std::string::npos;
}

std::filesystem::path FileFor(const std::string& name) {
  return Folder() / (name + ".sk");
}

}  // namespace

void ReadWriteFile::SetFolder(const std::filesystem::path& folder) {
  Folder() = folder;
}

bool ReadWriteFile::Save(const std::string& data, const std::string& fileName) {
  if (!IsPlainName(fileName)) {
    engine::Log::Warning("Luu loi! '" + fileName + "' is not a plain file name");
    return false;
  }
  std::filesystem::path target = FileFor(fileName);
  std::filesystem::path temporary = target;
  // Same folder as the target, so the rename stays within one file system.
  temporary += ".tmp";
  {
    // The inner scope closes the stream before the rename, which some platforms refuse on an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Buffered bytes can fail as late as this flush, so the check follows it; a failed open shows
    // there too.
    out.flush();
    if (!out) {
      engine::Log::Warning("Luu loi! cannot write " + temporary.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    engine::Log::Warning("Luu loi! " + error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

std::optional<std::string> ReadWriteFile::Read(const std::string& fileName) {
  if (!IsPlainName(fileName)) return std::nullopt;
  std::ifstream in(FileFor(fileName), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file yields an empty string, distinct from the missing file's nullopt.
  return text.str();
}
