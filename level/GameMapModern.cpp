/*
 * Loads a Modern level into the map, either by level number or from a path; both entries meet in
 * BuildOtherMap. That method hides what an earlier level may have left showing, restarts the hub's
 * figures, and picks the tile sheet before resetting the map. It then lays tiles, unless the old
 * ones stand, and builds the object layers. The hero and camera come last because the layers
 * supply the start position. With no parsed file, everything except the sheet and the layers still
 * runs.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "engine/store/Prefs.h"
#include "game/GameCamera.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "level/BackgroundController.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "level/LevelFile.h"
#include "monsters/BossScripts.h"
#include "monsters/Monster9.h"
#include "player/PlayerController.h"
#include "services/Advertising.h"
#include "ui/ContinuePage.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"

// Loading a Modern level: the file, its tile sheet, the hub's figures, the hero and the camera.
// The layer builders are in GameMapModernBuilders.cpp.

namespace {
constexpr int kModernTimeLimit = 300;
// The camera starts this far above the hero.
constexpr float kModernCameraAboveHero = 3.0f;
// Only the first three layers of a file can be tile layers.
constexpr int kModernTileLayers = 3;

void HideObject(engine::Component* component) {
  if (component) component->gameObject().SetActive(false);
}

/// A tile sheet name from a level file stays inside "OtherMaps/": no folder steps, no absolute
/// or Windows paths.
bool IsPlainSheetName(const std::string& name) {
  // The empty test must come first, since front() on an empty string is undefined and && stops
  // there. ".." is refused anywhere, so "a..b" fails too, while an inner forward slash passes.
  return !name.empty() && name.find("..") == std::string::npos &&
         name.find('\\') == std::string::npos && name.front() != '/' &&
         name.find(':') == std::string::npos && name.find('\0') == std::string::npos;
}

// Cuts out each ".png" it finds, not just a trailing one: "a.png.png" becomes "a". The match is
// case-sensitive.
std::string WithoutPng(std::string image) {
  for (size_t at = image.find(".png"); at != std::string::npos; at = image.find(".png", at)) {
    image.erase(at, 4);
  }
  return image;
}

// The slot ends up pointing into the sheet's own sprite vector, or null with a warning, so a
// sprite from an earlier level is not kept by accident.
void UseSprite(const engine::Sprite*& slot, const char* sheetPath, size_t index) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load(sheetPath);
  slot = sheet && index < sheet->sprites.size() ? &sheet->sprites[index] : nullptr;
  if (!slot) engine::Log::Warning(std::string(sheetPath) + ": no sprite " + std::to_string(index));
}
}  // namespace

// Levels not listed keep the current background, so the result can depend on what was loaded
// before: level 12 after level 13 stays at 1.
int GameMap::ModernBackground(int level, int current) {
  switch (level) {
    case 8:
    case 9:
    case 11:
      return 0;
    case 13:
    case 24:
    case 27:
      return 1;
    case 15:
    case 44:
    case 45:
    case 47:
    case 48:
    case 49:
      return 2;
    case 10:
    case 20:
    case 40:
    case 80:
      return 3;
    default:
      break;
  }
  // Both ranges include their ends: 55 gives 3, while 56 to 63 keep the current value.
  if ((level >= 50 && level <= 55) || (level >= 64 && level <= 75)) return 3;
  return current;
}

// Level is set before the build because the top bar text, the log line and the background choice
// all read it.
void GameMap::LoadOtherMap(int level) {
  Level = level;
  std::string name = ModernLevelName(level);
  // A missing Modern file builds nothing and says nothing more than the resources did.
  BuildOtherMap(name, LevelFile::Read(name, name + ": no such Modern level"));
}

// Leaves Level as it was, so the background and the map text follow the number already set.
void GameMap::LoadOtherMapFile(const std::filesystem::path& path) {
  BuildOtherMap(path.string(), LevelFile::ReadPath(path));
}

// Coins carry over from the saved preferences; score, lives and time start afresh. The values are
// written before UpdateTopBar and StartCountTime so that both work from the new ones.
void GameMap::StartModernFigures() {
  ManagerController* hub = ManagerController::Instance;
  if (!hub) return;
  hub->Coin = engine::Prefs::GetInt(PrefKeys::kModernCoin, 0);
  hub->Score = 0;
  hub->Live = 1;
  hub->TimePlay = kModernTimeLimit;
  if (hub->GamePage) hub->GamePage->SetTextMap(Map, Level);
  hub->UpdateTopBar();
  hub->StartCountTime();
}

void GameMap::BuildOtherMap(const std::string& name, const std::optional<LevelFile>& file) {
  currentFile_ = name;
  if (Advertising::Instance) Advertising::Instance->HideBanner();
  ManagerController* hub = ManagerController::Instance;
  if (hub) hub->LengMove = 0;
  HideObject(GameKey::Instance);
  HideObject(Monster9::Instance);
  Monster9::Active = false;
  HideObject(BossScripts::Instance);
  StartModernFigures();
  engine::Log::Info("Modern " + std::to_string(Level));
  _size = LevelCodes::kModernTileSize;
  // The sheet first: the tiles standing from the last build stay only for the same sheet.
  const std::size_t problemsBefore = engine::Log::ProblemCount();
  if (file) UseModernTileSheet(*file);
  const bool tilesStand = ResetMapKeepingTilesOf(file);
  // The last level's pipes went back to the pool with it: no destination is left over.
  FallTransform = nullptr;
  // Both must be null before the layers are built, since CreateOtherMapPipe tests them to find out
  // whether this level has a destination.
  SpawnTransform = nullptr;
  background = ModernBackground(Level, background);
  if (BackgroundController::Instance) BackgroundController::Instance->UpdateBackground(background);
  if (file) {
    if (!tilesStand) {
      LayModernTiles(*file);
      // problemsBefore was taken ahead of the sheet, so the span it opens covers problems logged
      // by the sheet as well as by the tiles.
      RecordTiles(*file, problemsBefore);
    }
    BuildModernLayers(*file);
  }
  PlaceModernHeroAndCamera();
  PlayLevelMusic(false);
}

// ImgTiles is emptied first and refilled only on success, so a bad sheet leaves it empty. The
// three box sprites are loaded whatever happens to the sheet.
void GameMap::UseModernTileSheet(const LevelFile& file) {
  ImgTiles.clear();
  engine::JsonNode tileset = file.root()["tilesets"][size_t{0}];
  std::string image = WithoutPng(tileset["image"].Text());
  if (!tileset["image"].IsString() || image.empty()) {
    engine::Log::Warning(currentFile_ + ": no tile sheet named (tilesets[0].image); tiles skipped");
  } else if (!IsPlainSheetName(image)) {
    engine::Log::Warning(currentFile_ + ": tile sheet \"" + tileset["image"].Text() +
                         "\" points outside the game's resources; tiles skipped");
  } else if (const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("OtherMaps/" + image)) {
    ImgTiles.reserve(sheet->sprites.size());
    // Iterates by reference because the addresses are kept: they point into the sheet, which has
    // to outlive ImgTiles' use of them.
    for (const engine::Sprite& sprite : sheet->sprites) ImgTiles.push_back(&sprite);
  } else {
    engine::Log::Warning(currentFile_ + ": tile sheet \"OtherMaps/" + image +
                         "\" not found; tiles skipped");
  }
  UseSprite(ImgBoxNormal, "OtherMapImages/destroyblock_new", 0);
  UseSprite(ImgBoxActived, "OtherMapImages/destroyblock_new", 1);
  UseSprite(ImgWhatBox, "OtherMapImages/bonusblock", 0);
}

// Walks the first three layers from last to first, lowering the order only for tile layers. If
// layers 0 and 2 are tiles and 1 is not, layer 2 gets order 0 and layer 0 gets -1.
void GameMap::LayModernTiles(const LevelFile& file) {
  Width = file.width();
  Height = file.height();
  engine::JsonNode layers = file.root()["layers"];
  int order = 0;
  for (int position = kModernTileLayers - 1; position >= 0; --position) {
    engine::JsonNode layer = layers[static_cast<size_t>(position)];
    if (layer["type"].TextView() != "tilelayer") continue;
    CreateOtherMap(layer["data"], order);
    order -= 1;
  }
}

void GameMap::BuildModernLayers(const LevelFile& file) {
  // Set again here because LayModernTiles is skipped when the old tiles stand; the camera bounds
  // need both sizes.
  Width = file.width();
  Height = file.height();
  SetCameraBounds();
  for (engine::JsonNode layer : file.root()["layers"]) BuildModernObjectLayer(layer);
}

// Keeps the view inside the map, whose outer edges lie half a tile beyond the first and last cell
// centres. With aspect 2, half height 2.4 and 100 by 20 tiles of 0.32: MinX is 4.8 - 0.16 = 4.64,
// MaxX is 32 - 4.64 - 0.32 = 27.04, and MinY is 2.4 - 6.4 + 0.16 = -3.84.
void GameMap::SetCameraBounds() {
  ManagerController* hub = ManagerController::Instance;
  if (!hub || !hub->GameCamera) return;
  float a = hub->GameCamera->aspect();
  float h = hub->GameCamera->halfHeight;
  hub->MinX = a * h - _size / 2;
  hub->MaxX = _size * static_cast<float>(Width) - hub->MinX - _size;
  hub->MinY = h - _size * static_cast<float>(Height) + _size / 2;
  hub->MaxY = 0;
}

void GameMap::PlaceModernHeroAndCamera() {
  PlayerController* hero = PlayerController::Instance;
  if (!hero) return;
  // Detached before being placed, so the hero no longer follows a parent from the previous level.
  hero->transform().SetParent(nullptr);
  hero->transform().SetPosition({_playerInitPosition.x, _playerInitPosition.y, 0});
  hero->gameObject().SetActive(true);
  hero->ResetPlayer(false);
  hero->ResetFacingDirect();
  ManagerController* hub = ManagerController::Instance;
  if (hub) {
    hub->PlaceCamera({_playerInitPosition.x, _playerInitPosition.y + kModernCameraAboveHero,
                      GameCamera::kDepth});
  }
  // The flag works once: it is cleared here so the next load begins at the level's own start. This
  // has to follow the normal placement, which it overrides with the checkpoint. Without a hub the
  // flag stays set.
  if (ContinuePage::Watched && hub) {
    ContinuePage::Watched = false;
    hero->transform().SetPosition(hub->CheckPoint);
    StartSequence(hero->BigProtect(), "BigProtect");
  }
}
