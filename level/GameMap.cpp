/*
 * Fills the object pool for the level builder and gives it its basic helpers: cell positions,
 * spawning under the map root and tile sprites. UseClassicTileSheet must run after tiledMap
 * changes, since TileSprite reads the list it fills.
 */
#include "level/GameMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"

namespace {
// Ready instances per template when the builder starts.
constexpr int kPoolSizePerTemplate = 2;
}  // namespace

GameMap::GameMap() = default;

GameMap::~GameMap() = default;

void GameMap::Awake() {
  ClaimInstance();
  if (!GameMapTransform) GameMapTransform = &transform();
  if (engine::ObjectPool* pool = engine::ObjectPool::Current()) {
    for (const std::string& name : engine::Templates::Names()) {
      pool->CreatePool(name, kPoolSizePerTemplate);
    }
  }
}

engine::Vec3 GameMap::CellPosition(int index) const {
  int column = Width > 0 ? index % Width : 0;
  int row = Width > 0 ? index / Width : 0;
  // Rows grow downwards: with Width 10, index 23 is column 3, row 2, at (3, -2) times _size. A
  // zero Width gives the origin instead of dividing by zero.
  return {_size * static_cast<float>(column), -_size * static_cast<float>(row), 0};
}

engine::GameObject* GameMap::SpawnOnMap(std::string_view templateName, engine::Vec3 localPosition) {
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  if (!pool) return nullptr;
  return pool->Spawn(templateName, GameMapTransform, localPosition);
}

void GameMap::UseClassicTileSheet() {
  // Cleared before loading, so a missing sheet leaves the three block images null rather than
  // taken from the previous sheet.
  ImgTiles.clear();
  const engine::SpriteSheet* sheet =
      engine::SpriteSheets::Load("Maps/map" + std::to_string(tiledMap));
  if (sheet) {
    ImgTiles.reserve(sheet->sprites.size());
    // These pointers refer to the sheet's own sprites, so they are valid only while it keeps them.
    for (const engine::Sprite& sprite : sheet->sprites) ImgTiles.push_back(&sprite);
  }
  ImgBoxNormal = TileSprite(5);
  ImgBoxActived = TileSprite(6);
  ImgWhatBox = TileSprite(7);
}

const engine::Sprite* GameMap::TileSprite(int id) const {
  if (id < 1 || id > static_cast<int>(ImgTiles.size())) return nullptr;
  return ImgTiles[static_cast<size_t>(id - 1)];
}
