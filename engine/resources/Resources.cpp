/*
 * Turns resource paths into files under the root and reads text or sprite sheets from them. A path
 * first passes a check of its text in Locate, then each candidate file has to exist and, with
 * links resolved, lie under the root. LoadSpriteSheet adds parsing and looks up the image named in
 * the sheet through the same checks. Failure comes back as an empty optional. The root is the only
 * state kept between calls, guarded by a mutex.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include "engine/files/TextFile.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/resources/SpriteSheetParser.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct RootState {
  std::mutex mutex;
  fs::path root{"."};
};

RootState& State() {
  // Built on first use, so the root can be set even from another file's static initialiser.
  static RootState state;
  return state;
}

// For log lines: a path from a level file may hold any byte.
std::string Printable(std::string_view text) {
  std::string printable(text);
  for (char& c : printable) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return printable;
}

// Why `path` may not name a resource, or "" when its text is acceptable.
std::string_view RefusalOf(std::string_view path) {
  if (path.empty()) return "empty";
  if (path.front() == '/') return "absolute";
  // Matches anywhere, so a name such as "a..b" is refused as well as a step to the parent folder.
  if (path.find("..") != std::string_view::npos) return "contains \"..\"";
  if (path.find('\\') != std::string_view::npos) return "contains a backslash";
  if (path.find('\0') != std::string_view::npos) return "contains a NUL";
  return "";
}

bool IsInside(const fs::path& root, const fs::path& file) {
  std::error_code error;
  const fs::path realRoot = fs::weakly_canonical(root, error);
  if (error) return false;
  const fs::path realFile = fs::weakly_canonical(file, error);
  if (error) return false;
  // Compares folder by folder, not letter by letter: with root /data/res, the file /data/res2/a
  // differs at "res2" and is outside, although its text begins the same.
  return std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end()).first ==
         realRoot.end();
}

// `<root>/<path>` when the path is acceptable; otherwise a warning and nothing.
std::optional<fs::path> Locate(std::string_view path) {
  const std::string_view refusal = RefusalOf(path);
  if (!refusal.empty()) {
    Log::Warning("Resources: refused path \"" + Printable(path) + "\" (" + std::string(refusal) +
                 ")");
    return std::nullopt;
  }
  return Resources::Root() / fs::path(std::string(path));
}

// An existing regular file that, links resolved, lies under the root.
bool IsUsableFile(const fs::path& file, std::string_view path) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  if (IsInside(Resources::Root(), file)) return true;
  Log::Warning("Resources: refused path \"" + Printable(path) + "\" (leads outside the root)");
  return false;
}

std::optional<std::string> ReadWhole(const fs::path& file) {
  TextFile::Result read = TextFile::Read(file);
  if (!read.ok()) Log::Warning("Resources: " + file.string() + " " + read.problem);
  return std::move(read.text);
}

// The resource path of a file named relative to the folder of resource `path`.
std::string SiblingPath(std::string_view path, std::string_view name) {
  const std::size_t slash = path.rfind('/');
  // For "Maps/a" and "a.png" this gives "Maps/a.png"; without a slash the name already is the
  // path.
  if (slash == std::string_view::npos) return std::string(name);
  return std::string(path.substr(0, slash + 1)) + std::string(name);
}

}  // namespace

void Resources::SetRoot(const fs::path& root) {
  RootState& state = State();
  std::lock_guard lock(state.mutex);
  state.root = root;
}

fs::path Resources::Root() {
  RootState& state = State();
  std::lock_guard lock(state.mutex);
  // A copy, made while the lock is held; a reference could change under the caller.
  return state.root;
}

std::optional<fs::path> Resources::FindFile(std::string_view path,
                                            std::initializer_list<std::string_view> extensions) {
  const std::optional<fs::path> base = Locate(path);
  if (!base) return std::nullopt;
  for (std::string_view extension : extensions) {
    fs::path candidate = *base;
    // Appends without a separator and keeps dots in the name: "Maps/v1.2" becomes
    // "Maps/v1.2.json", where replace_extension would drop the ".2".
    candidate += std::string(extension);
    if (IsUsableFile(candidate, path)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const std::optional<fs::path> file = FindFile(path, {".json", ".txt", ""});
  return file ? ReadWhole(*file) : std::nullopt;
}

std::optional<SpriteSheetData> Resources::LoadSpriteSheet(std::string_view path) {
  const std::string name = "Resources: sprite sheet \"" + Printable(path) + "\" ";
  const std::optional<fs::path> file = FindFile(path, {".json"});
  const std::optional<std::string> text = file ? ReadWhole(*file) : std::nullopt;
  if (!text) {
    // Locate has already warned about a refused path, so this adds nothing for it; an acceptable
    // path without a usable file, or a file that gave no text, is reported here.
    if (file || RefusalOf(path).empty()) Log::Warning(name + "not found");
    return std::nullopt;
  }
  const JsonParseResult parsed = JsonReader::Parse(*text);
  if (!parsed.Ok()) {
    Log::Warning(name + "does not parse: " + parsed.error->ToString());
    return std::nullopt;
  }
  std::string problem;
  std::optional<SpriteSheetData> sheet = SpriteSheetParser::Parse(parsed.root, problem);
  if (!sheet) {
    Log::Warning(name + problem);
    return std::nullopt;
  }
  // The image name is relative to the sheet's folder and carries its own extension, hence the
  // empty one.
  const std::optional<fs::path> image =
      FindFile(SiblingPath(path, sheet->imagePath.string()), {""});
  if (!image) {
    Log::Warning(name + "has no image " + Printable(sheet->imagePath.string()));
    return std::nullopt;
  }
  sheet->imagePath = *image;
  return sheet;
}

}  // namespace engine
