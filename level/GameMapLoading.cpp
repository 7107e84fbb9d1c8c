/*
 * Chooses a level for the current mode, clears the old one and builds the new one. Play passes
 * control to the loader of the mode; the loaders defined here settle world, level, tile sheet and
 * background as far as they need to and end in BuildLevel. That resets the map, builds the layers
 * in file order, places hero and camera and starts the music. Tiles may stay in place between two
 * builds from the same tile source, which works only while they are the first children of
 * GameMapTransform.
 */
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "level/BackgroundController.h"
#include "level/Finish.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "level/LevelFile.h"
#include "level/LevelMusic.h"
#include "level/Pipe.h"
#include "monsters/BossScripts.h"
#include "monsters/Monster9.h"
#include "platforms/TienProtect.h"
#include "player/PlayerController.h"
#include "services/Advertising.h"
#include "ui/ContinuePage.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"
#include "ui/PageManager.h"
#include "ui/SelectOtherLevel.h"
#include "ui/SelectTrollLevel.h"
#include "ui/SoundController.h"

namespace {
constexpr int kClassicTimeLimit = 300;
constexpr int kTrollTimeLimit = 500;
constexpr int kClassicWorlds = 8;
constexpr int kClassicLevelsPerWorld = 4;
constexpr int kModernLevels = 80;
// Troll levels are the files of world 100.
constexpr int kTrollWorld = 100;
// Tile sheets are numbered from 1 and background groups from 0, so the valid values are 1 to 4 and
// 0 to 3.
constexpr int kClassicTileSheets = 4;
constexpr int kBackgroundGroups = 4;
// The start is raised this far above the ground under it, for the camera only.
constexpr float kCameraStartAboveGround = 4.0f;
// Ground further below the start than this counts as no ground, and the start then keeps its own
// height.
constexpr float kGroundRayLength = 100.0f;
// The camera starts this far right of a hero who is past the first screen.
constexpr float kCameraStartLead = 3.0f;

/// Removes every occurrence of `what` from `text`.
std::string Without(std::string text, const std::string& what) {
  // The search goes on at the cut, so text that the cut joined together is looked at again from
  // that point.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
  return text;
}

bool Contains(const std::string& text, const char* what) {
  return text.find(what) != std::string::npos;
}

/// A pipe room's name has no "_" and three characters after "level" ("levelp11").
bool IsPipeRoom(const std::string& name) {
  // The name must come without its folder: "levelp11" leaves "p11", three characters, while
  // "Maps/levelp11" would leave eight and fail.
  return !Contains(name, "_") && Without(name, "level").size() == 3;
}

// The standing objects may be absent, so a null component is simply passed over.
void SetObjectActive(engine::Component* component, bool active) {
  if (component) component->gameObject().SetActive(active);
}
}  // namespace

// Starts whatever Mode, Map and Level currently say. A finished mode, flagged by NextLevel, leads
// to the mode page instead, and the flag is cleared first so that the next call plays again.
void GameMap::Play() {
  if (IsHoanTat) {
    IsHoanTat = false;
    // The mode is over: nothing of its last level keeps running behind the menus.
    if (PageManager::Instance && PageManager::Instance->ShowPage("ModePage", true)) ResetMap();
    return;
  }
  // A level must not start with the time scale left behind by the one before it.
  engine::Time::SetTimeScale(1);
  PlayerController* hero = PlayerController::Instance;
  switch (Mode) {
    case GameMode::Classic:
      // Classic carries the hero's size from level to level; the two other modes start him small.
      if (hero) hero->ResetPlayer(hero->IsBig);
      LoadMap1(Map, Level);
      break;
    case GameMode::Troll:
      if (hero) hero->ResetPlayer(false);
      LoadTrollMap();
      break;
    case GameMode::Modern:
      if (hero) hero->ResetPlayer(false);
      LoadOtherMap(Level);
      break;
  }
}

// Only moves the counters and sets IsHoanTat; loading is left to Play. Leaving Modern level 80
// makes Level 81, which ends that mode.
void GameMap::NextLevel() {
  Level += 1;
  if (Mode == GameMode::Modern) {
    if (SelectOtherLevel::Instance) SelectOtherLevel::Instance->UpdateMaxLevelPlayed(Level);
    if (Level >= kModernLevels + 1) IsHoanTat = true;
  } else if (Mode == GameMode::Troll) {
    if (SelectTrollLevel::Instance) SelectTrollLevel::Instance->UpdateMaxLevelPlayed(Level);
    if (Level >= NumOfTrollMap) IsHoanTat = true;
  } else if (Mode == GameMode::Classic) {
    // Level 4 of world 2 is followed by level 1 of world 3. After world 8, level 4, the counters
    // return to world 1, level 1 and the mode ends.
    if (Level >= kClassicLevelsPerWorld + 1) {
      Map += 1;
      Level = 1;
      if (Map >= kClassicWorlds + 1) {
        Map = 1;
        IsHoanTat = true;
      }
    }
  }
}

// World 3, level 1 gives "Maps/level3_1".
std::string GameMap::ClassicLevelName(int map, int level) {
  return "Maps/level" + std::to_string(map) + "_" + std::to_string(level);
}

std::string GameMap::TrollLevelName(int level) {
  return "Maps/level" + std::to_string(kTrollWorld) + "_" + std::to_string(level);
}

std::string GameMap::ModernLevelName(int level) {
  return "OtherMaps/level" + std::to_string(level);
}

void GameMap::LoadMap1(int map, int level) {
  StartClassicFigures();
  // The figures come from the store, the world and level are the ones asked for: a level
  // started away from the saved progress (a level list, --level) keeps its own sheet, text
  // and story.
  Map = map;
  Level = level;
  std::string file = ClassicLevelName(map, level);
  // Needs the Map and Level set just above, and has to precede the two calls below, which work
  // with the background and sheet chosen here.
  LoadBackground();
  if (BackgroundController::Instance) BackgroundController::Instance->UpdateBackground(background);
  UseClassicTileSheet();
  Load(file);
  ContinueAtCheckPoint();
}

// A caller with a Map and Level of its own must put them back afterwards, as LoadMap1 and LoadFile
// do, because LoadInfor brings in the saved ones.
void GameMap::StartClassicFigures() {
  ManagerController* hub = ManagerController::Instance;
  if (!hub) return;
  hub->LoadInfor();
  hub->TimePlay = kClassicTimeLimit;
  hub->UpdateTopBar();
}

// Must run after Load, which puts the hero at the level's start; the checkpoint then replaces that
// position.
void GameMap::ContinueAtCheckPoint() {
  if (!ContinuePage::Watched) return;
  // Cleared before the checks below, so one watched offer counts for one load even if hero or hub
  // is absent.
  ContinuePage::Watched = false;
  PlayerController* hero = PlayerController::Instance;
  if (!hero || !ManagerController::Instance) return;
  hero->transform().SetPosition(ManagerController::Instance->CheckPoint);
  StartSequence(hero->SmallProtect(), "SmallProtect");
}

void GameMap::LoadTrollMap() {
  ManagerController* hub = ManagerController::Instance;
  if (hub) {
    // Lives are stored for each troll level, coins in one key for the whole mode. Both start from
    // 0 when nothing is stored.
    hub->Live = engine::Prefs::GetInt(TrollLiveKey(Level), 0);
    hub->Coin = engine::Prefs::GetInt(PrefKeys::kTrollCoin, 0);
    hub->Score = 0;
    hub->UpdateTopBar();
    hub->TimePlay = kTrollTimeLimit;
    if (hub->GamePage) hub->GamePage->SetTimePlay(hub->TimePlay);
  }
  engine::Log::Info("troll " + std::to_string(Level));
  // The first four levels have a fixed look: level 3 takes sheet 3 and background 2. Later ones
  // draw sheet and background independently, so the same level can look different on a replay.
  if (Level >= 1 && Level <= kClassicTileSheets) {
    tiledMap = Level;
    background = Level - 1;
  } else {
    tiledMap = engine::Random::Range(1, kClassicTileSheets + 1);
    background = engine::Random::Range(0, kBackgroundGroups);
  }
  UseClassicTileSheet();
  if (BackgroundController::Instance) BackgroundController::Instance->UpdateBackground(background);
  if (PlayerController::Instance) PlayerController::Instance->IsBig = false;
  Load(TrollLevelName(Level));
  ContinueAtCheckPoint();
}

// Takes a bare name such as "level3_1" or "levelp11" and goes straight to Load, so the current
// tile sheet and background stay.
void GameMap::LoadMap2(std::string map) {
  PlayerController* hero = PlayerController::Instance;
  // Read before Load, since the rebuild recycles the pipe and CreatePipe resets its flags. An open
  // pipe leads to the target's normal start, a closed one to its out-pipe through IsComeBack.
  bool travelledPipeIsOpen = hero && hero->PipeCollider && hero->PipeCollider->IsOpen;
  if (Contains(map, "_")) {
    IsComeBack = !travelledPipeIsOpen;
    std::string rest = Without(map, "level");
    size_t underscore = rest.find('_');
    std::string world = rest.substr(0, underscore);
    std::string level = rest.substr(underscore + 1);
    // Drops further fields: "level1_2_3" gives world "1" and level "2".
    level = level.substr(0, level.find('_'));
    // Whole numbers only: a malformed target keeps the current world and level.
    try {
      size_t usedWorld = 0;
      size_t usedLevel = 0;
      int w = std::stoi(world, &usedWorld);
      int l = std::stoi(level, &usedLevel);
      // std::stoi accepts trailing characters, so the used lengths are compared: "2x" would
      // otherwise pass as 2. Text without a leading number, or one too large, throws and is caught
      // below.
      if (usedWorld == world.size() && usedLevel == level.size()) {
        Map = w;
        Level = l;
      } else {
        engine::Log::Warning("Pipe target '" + map + "' is not of the form level<w>_<l>.");
      }
    } catch (const std::exception&) {
      engine::Log::Warning("Pipe target '" + map + "' is not of the form level<w>_<l>.");
    }
  } else if (IsPipeRoom(map)) {
    IsComeBack = !travelledPipeIsOpen;
  }
  // Loaded even when the name could not be split into numbers; then only Map and Level stay as
  // they were.
  Load("Maps/" + map);
}

void GameMap::LoadBackground() {
  struct Row {
    const char* key;
    int tiledMap;
    int background;
  };
  static constexpr Row kTable[] = {
      {"11", 1, 0}, {"12", 2, 1}, {"13", 3, 2}, {"21", 1, 0}, {"22", 1, 0}, {"23", 3, 2},
      {"31", 1, 1}, {"32", 1, 1}, {"33", 3, 2}, {"41", 1, 0}, {"42", 2, 1}, {"43", 3, 2},
      {"51", 1, 0}, {"52", 1, 0}, {"53", 3, 2}, {"61", 1, 1}, {"62", 1, 1}, {"63", 3, 2},
      {"71", 1, 0}, {"72", 1, 0}, {"73", 3, 2}, {"81", 1, 0}, {"82", 1, 0}, {"83", 1, 0},
  };
  // A castle has no row: it is drawn like its world's third level, the level played before
  // it, also when the run starts at the castle (a restart, or after another mode's level).
  const int level = Level == kClassicLevelsPerWorld ? kClassicLevelsPerWorld - 1 : Level;
  // World 1, level 4 looks up "13" and gets sheet 3 and background 2; world 8, level 4 looks up
  // "83" and gets sheet 1 and background 0. If no row matches, the previous values stay.
  std::string key = std::to_string(Map) + std::to_string(level);
  for (const Row& row : kTable) {
    if (key == row.key) {
      tiledMap = row.tiledMap;
      background = row.background;
      return;
    }
  }
}

void GameMap::Load(const std::string& fileName) {
  BuildLevel(fileName, LevelFile::Read(fileName, "Err"));
}

// LoadBackground is not called here, so the level is drawn with the sheet and background last
// chosen.
void GameMap::LoadFile(const std::filesystem::path& path) {
  // A designer's level plays like a Classic level of the saved world, with its figures.
  int map = Map;
  int level = Level;
  StartClassicFigures();
  Map = map;
  Level = level;
  if (BackgroundController::Instance) BackgroundController::Instance->UpdateBackground(background);
  UseClassicTileSheet();
  BuildLevel(path.string(), LevelFile::ReadPath(path));
}

// Also runs for a file that could not be read: the old level is cleared, a warning is logged, and
// hero, camera and music are still set up. ImgTiles must hold the wanted sheet by now, as both the
// reset and the builders depend on it.
void GameMap::BuildLevel(const std::string& name, const std::optional<LevelFile>& file) {
  currentFile_ = name;
  if (Advertising::Instance) Advertising::Instance->HideBanner();
  // Set before the reset, because the tile size is part of the source that decides whether tiles
  // may stand.
  _size = LevelCodes::kClassicTileSize;
  ManagerController* hub = ManagerController::Instance;
  if (hub && hub->GamePage) hub->GamePage->SetTextMap(Map, Level);
  if (hub) hub->StartCountTime();
  const bool tilesStand = ResetMapKeepingTilesOf(file);
  if (file) {
    BuildClassicLayers(*file, tilesStand);
    // Needs the finished layers: the item layer supplies the start and the ray needs the
    // colliders.
    PlaceHeroOnGround();
  } else {
    engine::Log::Warning(name + ": no level built.");
  }
  PlaceHeroAndCamera();
  PlayLevelMusic(IsPipeRoom(std::filesystem::path(name).filename().string()));
}

void GameMap::PlayLevelMusic(bool pipeRoom) {
  if (!SoundController::Instance) return;
  LevelMusic music = LevelMusicFor(Mode, Level, tiledMap, pipeRoom);
  SoundController::Instance->PlayMusic(LevelMusicResource(music));
}

// With `tilesStand` the tile layers are skipped and everything else is built again, so items and
// monsters start fresh on each load.
void GameMap::BuildClassicLayers(const LevelFile& file, bool tilesStand) {
  Width = file.width();
  Height = file.height();
  SetCameraBounds();
  // Taken before the first layer, so that RecordTiles sees only the problems logged while the
  // tiles were built.
  const std::size_t problemsBefore = engine::Log::ProblemCount();
  // Tiles can stand for the next build only when they are the map root's first children:
  // every tile layer comes before any other layer.
  bool othersBegun = false;
  bool tilesFirst = true;
  engine::JsonNode layers = file.root()["layers"];
  for (engine::JsonNode layer : layers) {
    std::string_view name = layer["name"].TextView();
    const bool background = name == LevelCodes::kBackgroundLayer;
    if (background || name == LevelCodes::kMapLayer) {
      // Turns false for good once a tile layer follows another kind of layer.
      tilesFirst = tilesFirst && !othersBegun;
      if (!tilesStand) CreateMap(layer["data"], background);
      continue;
    }
    // At the first other layer the map root holds nothing but tiles, which is the moment they can
    // be recorded.
    if (!othersBegun && !tilesStand) RecordTiles(file, problemsBefore);
    othersBegun = true;
    if (name == LevelCodes::kItemLayer) {
      CreateItem(layer["data"]);
    } else if (name == LevelCodes::kMonsterLayer) {
      CreateMonsters(layer["data"]);
    } else if (name == LevelCodes::kColliderLayer) {
      CreateCollider(layer["objects"]);
    } else if (name == LevelCodes::kPipeLayer) {
      CreatePipe(layer["objects"]);
    } else if (name == LevelCodes::kTutorialLayer) {
      CreateHuongDan(layer["objects"]);
    }
  }
  // Covers a level made of tile layers alone, where the loop never reached the recording above.
  if (!othersBegun && !tilesStand) RecordTiles(file, problemsBefore);
  // A tile layer that came late is missing from the record and lies behind other objects, so the
  // record is dropped and the next load builds all tiles.
  if (!tilesFirst) standingTiles_.Clear();
}

void GameMap::PlaceHeroOnGround() {
  PlayerController* hero = PlayerController::Instance;
  if (!hero) return;
  engine::RaycastHit ground =
      engine::Physics::Raycast(_playerInitPosition, {0, -1}, kGroundRayLength, hero->GroundMask);
  hero->transform().SetPosition({_playerInitPosition.x, _playerInitPosition.y, 0});
  // Changed only after the hero has been placed at the original height. With ground at y = -5 the
  // stored height becomes -1, which PlaceHeroAndCamera uses for the camera.
  if (ground) _playerInitPosition.y = ground.point.y + kCameraStartAboveGround;
}

void GameMap::PlaceHeroAndCamera() {
  PlayerController* hero = PlayerController::Instance;
  ManagerController* hub = ManagerController::Instance;
  if (!hero) return;
  hero->gameObject().SetActive(true);
  hero->transform().SetParent(nullptr);
  if (IsComeBack) {
    // Cleared whether or not an out-pipe exists, so the request cannot leak into a later level.
    IsComeBack = false;
    if (!PipesOut.empty()) {
      hero->transform().SetPosition(PipesOut.front()->transform().position());
    } else {
      engine::Log::Warning(currentFile_ +
                           ": the hero came back through a pipe, but the level "
                           "has no out-pipe; he starts at its start.");
    }
  }
  hero->ResetPlayer(hero->IsBig);
  if (hub && hub->GamePage && hub->GamePage->PausePopup) {
    hub->GamePage->PausePopup->SetActive(false);
  }
  hero->ResetFacingDirect();
  if (!hub) return;
  hub->LengMove = 0;
  engine::Vec3 heroPosition = hero->transform().position();
  // The hero may have come out of a pipe, so x follows where he really stands; y keeps the height
  // prepared for the camera.
  _playerInitPosition.x = heroPosition.x;
  float cameraX =
      heroPosition.x >= hub->Cam_Width ? heroPosition.x + kCameraStartLead : hub->Cam_Width;
  hub->PlaceCamera({cameraX, _playerInitPosition.y, 0});
}

void GameMap::ResetMap() {
  ResetMapKeepingTilesOf(std::nullopt);
}

// Returns true when the tiles of the last build were left standing, which tells the builder not to
// lay them again. Without a file nothing is kept.
bool GameMap::ResetMapKeepingTilesOf(const std::optional<LevelFile>& file) {
  const std::size_t kept = file ? standingTiles_.KeptFor(TileSource(*file), *GameMapTransform) : 0;
  // The record describes children that are about to leave the map, so it must go with them.
  if (kept == 0) standingTiles_.Clear();
  ReturnToPools(kept);
  return kept > 0;
}

// Everything that decides how the tiles look: the same layers drawn with another sheet or tile
// size must be built anew. The test for an empty list is needed because front() may not be called
// on one.
StandingTiles::Source GameMap::TileSource(const LevelFile& file) const {
  return {file.root()["layers"], ImgTiles.empty() ? nullptr : ImgTiles.front(), ImgTiles.size(),
          _size};
}

// Tiles that logged a problem are not recorded, so the next load builds them again instead of
// keeping a faulty set.
void GameMap::RecordTiles(const LevelFile& file, std::size_t problemsBefore) {
  if (engine::Log::ProblemCount() == problemsBefore) {
    standingTiles_.Record(TileSource(file), *GameMapTransform);
  } else {
    standingTiles_.Clear();
  }
}

// Leaves the first `keep` children in place. With 500 children and 400 kept, children 499 down to
// 400 are detached and then recycled from 400 up to 499.
void GameMap::ReturnToPools(std::size_t keep) {
  SetObjectActive(Monster9::Instance, false);
  SetObjectActive(Finish::Instance, false);
  SetObjectActive(GameKey::Instance, false);
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  engine::Transform& root = *GameMapTransform;
  // A hero riding a platform steps off before the platform goes back to the pool.
  PlayerController* hero = PlayerController::Instance;
  if (hero && hero->transform().IsChildOf(root)) hero->transform().SetParent(nullptr);
  // Taken off from the last child (each removal then costs nothing however big the level is),
  // returned to the pools first to last, in the order they were built.
  resetScratch_.clear();
  // The cast keeps the comparison signed: against an unsigned 0, an index of -1 would turn into a
  // huge number and the loop would run on.
  for (int index = root.childCount() - 1; index >= static_cast<int>(keep); --index) {
    engine::GameObject& child = root.GetChild(index)->gameObject();
    child.transform().SetParent(nullptr, false);
    resetScratch_.push_back(&child);
  }
  for (auto it = resetScratch_.rbegin(); it != resetScratch_.rend(); ++it) {
    if (pool) pool->Recycle(**it);
  }
}

// For the boss only the script is disabled, not its object, while the other two objects are
// switched off whole.
void GameMap::RemoveBoss() {
  SetObjectActive(Monster9::Instance, false);
  if (BossScripts::Instance) BossScripts::Instance->SetEnabled(false);
  SetObjectActive(TienProtect::Instance, false);
}
