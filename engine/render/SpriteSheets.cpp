/*
 * Loads sprite sheets on first request and serves them from a process-wide map until Clear.
 * LoadSheet reads the slice description, then the image, and builds sprites that share the one
 * texture; Load stores the outcome, failed or not, under the path.
 */
#include "engine/render/SpriteSheets.h"

#include <map>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// A failed load is kept as nullptr so a missing sheet is not looked for every frame.
std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>>& Cache() {
  // The transparent std::less<> lets find take a string_view without building a string.
  static std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> cache;
  return cache;
}

std::unique_ptr<SpriteSheet> LoadSheet(std::string_view path) {
  std::optional<SpriteSheetData> data = Resources::LoadSpriteSheet(path);
  if (!data) return nullptr;
  auto texture = Texture::Load(data->imagePath.string());
  if (!texture) return nullptr;
  auto sheet = std::make_unique<SpriteSheet>();
  sheet->path = std::string(path);
  sheet->texture = texture;
  sheet->sprites.reserve(data->sprites.size());
  for (const SpriteData& s : data->sprites) {
    Sprite sprite;
    sprite.name = s.name;
    sprite.texture = texture;
    sprite.rect = {s.x, s.y, s.width, s.height};
    sprite.pivot = {s.pivotX, s.pivotY};
    sprite.pixelsPerUnit = data->pixelsPerUnit;
    sheet->sprites.push_back(std::move(sprite));
  }
  sheet->clips = std::move(data->clips);
  return sheet;
}
}  // namespace

const SpriteSheet* SpriteSheets::Load(std::string_view path) {
  auto& cache = Cache();
  // A stored nullptr is a hit too, so a failed path stays failed until Clear.
  if (auto found = cache.find(path); found != cache.end()) return found->second.get();
  auto sheet = LoadSheet(path);
  if (!sheet) Log::Warning("Sprite sheet '" + std::string(path) + "' could not be loaded.");
  // The map owns each sheet through a unique_ptr, so later insertions do not move it.
  return cache.emplace(std::string(path), std::move(sheet)).first->second.get();
}

void SpriteSheets::Clear() {
  Cache().clear();
}

}  // namespace engine
