#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Vector.h"
#include "engine/json/JsonNode.h"
#include "game/GameMode.h"
#include "level/LevelCodes.h"
#include "level/PipeType.h"
#include "level/StandingTiles.h"

namespace engine {
class GameObject;
class Transform;
struct Sprite;
}  // namespace engine

class Pipe;
class LevelFile;

/// The level builder: keeps the mode, world and level, builds a level from its file under the
/// map root (its own object, at the world origin), places the hero and the camera, clears the
/// previous level and advances to the next one. Every built object comes from the object pool.
/// Its operations are spread over files by concern: loading (GameMapLoading.cpp), the classic
/// layer builders (GameMapBuilders.cpp), the Modern loader and its builders (GameMapModern.cpp,
/// GameMapModernBuilders.cpp) and the spawning services (GameMapSpawning.cpp).
class GameMap : public engine::Component, public engine::SceneInstance<GameMap> {
 public:
  GameMap();
  ~GameMap() override;

  // --- Scene settings -------------------------------------------------------------------
  /// Layers monsters treat as ground.
  uint32_t MonsterGroundMask = 0;
  /// Ground layers the bosses read.
  uint32_t GroundMask = 0;
  engine::Transform* GameMapTransform = nullptr;
  /// The tile template's own sorting order, given back to every classic tile.
  int TileSortingOrder = 0;

  // Object templates, by template name.
  std::string TileTemplate = "Tile";
  std::string ColliderTemplate = "Collider";
  std::string TileBoxColliderTemplate = "TileBoxCollider";
  std::string BlockTemplate = "Block";
  std::string CoinTemplate = "Coin";
  std::string CoinBonus = "CoinBonus";
  std::string CoinBox = "CoinBox";
  std::string StarBox = "StarBox";
  std::string Star = "Star";
  std::string HiddenCoinBox = "HiddenCoinBox";
  std::string ScoreText = "ScoreText";
  std::string BarUpDown = "BarUpDown";
  std::string PipeTemplate = "Pipe";
  std::string HuongDan = "HuongDan";
  std::string Loxo = "Loxo";
  std::string FireUpDown = "FireUpDown";
  std::string BayChong = "BayChong";
  std::string Gun = "Gun";
  std::string GunBullet2 = "GunBullet2";
  std::string HitGroundEffect = "HitGroundEffect";
  std::string HitCoinEffect = "HitCoinEffect";
  std::string HitMushroomEffect = "HitMushroomEffect";
  std::string CoinEffectFollowPlayer = "CoinEffectFollowPlayer";
  std::string BrickBreakEffect = "BrickBreakEffect";
  std::string PlayerBulletKillMonsterEffect = "PlayerBulletKillMonsterEffect";
  std::string MushroomBox = "MushroomBox";
  std::string MushroomLiveHiddenBox = "MushroomLiveHiddenBox";
  std::string MushroomLiveHiddenNormalBox = "MushroomLiveHiddenNormalBox";
  std::string MushroomHiddenBox = "MushroomHiddenBox";
  std::string Mushroom = "Mushroom";
  std::string MushroomLive = "MushroomLive";
  std::string FireItem = "FireItem";
  std::string CoinBoxHidden = "CoinBoxHidden";
  std::string SpawnFish = "SpawnFish";
  std::string Monster1 = "Monster1";
  std::string Monster2 = "Monster2";
  std::string Monster3 = "Monster3";
  std::string Monster4 = "Monster4";
  std::string Monster6 = "Monster6";
  std::string Monster7 = "Monster7";
  std::string Monster8 = "Monster8";
  std::string LimitMonster = "LimitMonster";
  std::string FireRotate = "FireRotate";
  // Modern templates.
  std::string PlatformHorizontal = "PlatformHorizontal";
  std::string PlatformHorizontalBig = "PlatformHorizontalBig";
  std::string PlatformHVertical = "PlatformHVertical";
  std::string PlatformZigzag = "PlatformZigzag";
  std::string PlatformGravity = "PlatformGravity";
  std::string Motor = "Motor";
  std::string OtherMapPipe = "OtherMapPipe";
  std::string StandDestroyBlock = "StandDestroyBlock";
  std::string Boss1 = "Boss1";
  std::string Boss2 = "Boss2";

  // --- Level state ----------------------------------------------------------------------
  int Width = 0;
  int Height = 0;
  const engine::Sprite* ImgBoxActived = nullptr;
  const engine::Sprite* ImgBoxNormal = nullptr;
  const engine::Sprite* ImgWhatBox = nullptr;
  /// The current tile sheet: tile id n draws entry n - 1.
  std::vector<const engine::Sprite*> ImgTiles;
  float _size = LevelCodes::kClassicTileSize;
  engine::Vec2 _playerInitPosition{};
  bool IsComeBack = false;
  std::vector<Pipe*> PipesIn;
  std::vector<Pipe*> PipesOut;
  int Map = 1;
  int Level = 1;
  GameMode Mode = GameMode::Classic;
  int NumOfTrollMap = 6;
  bool IsHoanTat = false;
  engine::Transform* FallTransform = nullptr;
  engine::Transform* SpawnTransform = nullptr;
  int tiledMap = 1;
  int background = 0;

  // --- Lifecycle ------------------------------------------------------------------------
  void Awake() override;
  void OnDestroy() override { ReleaseInstance(); }

  // --- Loading (GameMapLoading.cpp) -----------------------------------------------------
  /// The resource names of the shipped levels ("Maps/level2_1", "Maps/level100_3",
  /// "OtherMaps/level12"), without the ".json" of their files.
  static std::string ClassicLevelName(int map, int level);
  static std::string TrollLevelName(int level);
  static std::string ModernLevelName(int level);
  void Play();
  void NextLevel();
  void LoadMap1(int map, int level);
  void LoadTrollMap();
  void LoadMap2(std::string map);
  void Load(const std::string& fileName);
  /// Builds a classic-dialect file from outside the resources, as Load does.
  void LoadFile(const std::filesystem::path& path);
  void LoadBackground();
  /// Returns everything under the map root to the pools.
  void ResetMap();
  void RemoveBoss();

  // --- Modern loading (GameMapModern.cpp) and layer builders (GameMapModernBuilders.cpp) -
  void LoadOtherMap(int level);
  /// Builds a modern-dialect file from outside the resources, as LoadOtherMap does.
  void LoadOtherMapFile(const std::filesystem::path& path);
  /// The background group of Modern level `level`; levels outside the table keep `current`.
  static int ModernBackground(int level, int current);
  void CreateOtherMap(const engine::JsonNode& data, int order);
  void SetPlayerPosition(const engine::JsonNode& objects);
  void CreateCoinOtherMap(const engine::JsonNode& objects);
  void CreateMonsterOtherMap(const engine::JsonNode& objects);
  void CreateBonusBox(const engine::JsonNode& objects);
  void CreateHiddenBlocks(const engine::JsonNode& objects);
  void CreateDestroyBlock(const engine::JsonNode& objects);
  void CreateBoxCollider(const engine::JsonNode& objects);
  void CreateTrapCollider(const engine::JsonNode& objects);
  void CreateFinish(const engine::JsonNode& objects);
  void CreateOtherMapPipe(const engine::JsonNode& objects);
  void CreateEnemiesObstacles(const engine::JsonNode& objects);
  void CreatePlatformTrampoline(const engine::JsonNode& objects);
  void CreatePlatformHorizontal(const engine::JsonNode& objects);
  void CreatePlatformVertical(const engine::JsonNode& objects);
  void CreatePlatformVerticalMultiple(const engine::JsonNode& objects);
  void CreatePlatformZigzag(const engine::JsonNode& objects);
  void CreatePlatformGravity(const engine::JsonNode& objects);
  void CreatePlatformMotor(const engine::JsonNode& objects);
  void CreatePlatformMotorBig(const engine::JsonNode& objects);
  void CreateStandDestroyBlocks(const engine::JsonNode& objects);

  // --- Classic layer builders (GameMapBuilders.cpp) -------------------------------------
  void CreateMap(const engine::JsonNode& data, bool isBg);
  void CreateItem(const engine::JsonNode& data);
  void CreateMonsters(const engine::JsonNode& data);
  void CreateCollider(const engine::JsonNode& objects);
  void CreatePipe(const engine::JsonNode& objects);
  void CreateHuongDan(const engine::JsonNode& objects);

  // --- Spawning services (GameMapSpawning.cpp) ------------------------------------------
  void CreateHitGroundEffect(engine::Vec2 position);
  void CreateHitCoinEffect(engine::Vec2 position);
  void CreateCoinEffectFollowPlayer(engine::Vec2 position, engine::Transform& parent);
  void CreateCoinBonus(engine::Vec2 position);
  void CreateScoreText(engine::Vec2 position, const std::string& score);
  void CreateMushroom(engine::Vec2 position);
  void CreateFireItem(engine::Vec2 position);
  void CreateMushroomLive(engine::Vec2 position);
  void CreateStar(engine::Vec2 position);
  void CreateBrickBreakEffect(engine::Vec2 position);
  void CreateHitMushroomEffect();
  void CreatePlayerBulletKillMonsterEffect(engine::Vec2 position);

  /// The name of the file being built, for diagnostics.
  const std::string& currentFile() const { return currentFile_; }

 private:
  /// The cell position of tile index `index` of a layer, relative to the map root.
  engine::Vec3 CellPosition(int index) const;
  /// Spawns `templateName` under the map root at `localPosition`.
  engine::GameObject* SpawnOnMap(std::string_view templateName, engine::Vec3 localPosition);
  /// Sets ImgTiles and the three block images from "Maps/map{tiledMap}".
  void UseClassicTileSheet();
  /// The tile sprite of id n, or nullptr (logged) when the sheet has no such tile.
  const engine::Sprite* TileSprite(int id) const;
  /// The Classic figures from the store and the Classic time limit, shown on the top bar.
  void StartClassicFigures();
  /// After a paid or watched continue: the hero starts at the checkpoint, protected.
  void ContinueAtCheckPoint();
  /// The shared steps of Load and LoadFile once the file is read (or not).
  void BuildLevel(const std::string& name, const std::optional<LevelFile>& file);
  /// `tilesStand`: the tiles of this file stand from the last build and are not laid again.
  void BuildClassicLayers(const LevelFile& file, bool tilesStand);
  /// ResetMap before a build from `file`: the tiles standing from the last build of the same
  /// file with the same sheet stay (true), everything else goes back to the pools.
  bool ResetMapKeepingTilesOf(const std::optional<LevelFile>& file);
  /// Returns the map root's children to the pools, from the last down to the first `keep`.
  void ReturnToPools(std::size_t keep);
  /// What a build from `file` lays its tiles from: the file's layers, the current sheet, size.
  StandingTiles::Source TileSource(const LevelFile& file) const;
  /// After laying the tiles of `file`: they may stand for the next build of it when nothing
  /// was complained of since `problemsBefore` (a rebuild must say the same again).
  void RecordTiles(const LevelFile& file, std::size_t problemsBefore);
  /// Puts the hero at the start; the ground under it raises the camera's start height.
  void PlaceHeroOnGround();
  void PlaceHeroAndCamera();
  /// Switches the background music to the tune of the level just built.
  void PlayLevelMusic(bool pipeRoom);

  // Modern loading.
  struct ModernLayer;
  void StartModernFigures();
  void BuildOtherMap(const std::string& name, const std::optional<LevelFile>& file);
  void UseModernTileSheet(const LevelFile& file);
  /// The tile layers: only the first three layers of a file, topmost drawn first.
  void LayModernTiles(const LevelFile& file);
  /// The object layers, one builder per layer name.
  void BuildModernLayers(const LevelFile& file);
  void BuildModernObjectLayer(const engine::JsonNode& layer);
  void SetCameraBounds();
  void PlaceModernHeroAndCamera();
  /// A Modern object's point in the world, or nothing (logged) without a numeric "x" and "y".
  std::optional<engine::Vec3> ModernPoint(const engine::JsonNode& object) const;
  /// Spawns `templateName` named `name` at the object's point; nullptr when it has none.
  engine::GameObject* SpawnAtPoint(std::string_view templateName, const engine::JsonNode& object,
                                   const char* name);
  void CreateBoxColliders(const engine::JsonNode& objects, bool trap);
  void CreatePlatforms(const engine::JsonNode& objects, std::string_view templateName,
                       const char* name, bool big, std::optional<float> radius);
  void CreatePlatform(const engine::JsonNode& object, std::string_view templateName,
                      const char* name, bool big, std::optional<float> radius);

  std::string currentFile_;
  /// The map root's children while ResetMap returns them (kept so a rebuild allocates nothing).
  std::vector<engine::GameObject*> resetScratch_;
  StandingTiles standingTiles_;
};
