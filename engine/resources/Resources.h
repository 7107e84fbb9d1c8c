#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/SpriteSheetData.h"

namespace engine {

/// The game's resources under one root folder. A resource path has no extension and uses '/'
/// ("Maps/level1_1"). Paths also come from level files, so any path that is absolute, contains
/// "..", a backslash or a NUL, or resolves outside the root (through a link) is refused with a
/// warning and gives nothing. Nothing is cached.
class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static std::filesystem::path Root();

  /// The text of `<root>/<path>.json`, else `.txt`, else the bare name.
  static std::optional<std::string> LoadText(std::string_view path);

  /// The full path of the first existing file among `<root>/<path><extension>`, in the order
  /// given (".wav", ".ogg" for sounds; ".png" for images; "" for the bare name).
  static std::optional<std::filesystem::path> FindFile(
      std::string_view path, std::initializer_list<std::string_view> extensions);

  /// The sheet described by `<root>/<path>.json`; nothing (with a warning) when the file is
  /// missing, does not parse, or describes something impossible (a frame that is no sprite,
  /// a sprite without area, an image outside the root).
  static std::optional<SpriteSheetData> LoadSpriteSheet(std::string_view path);
};

}  // namespace engine
