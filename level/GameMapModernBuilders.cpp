/*
 * Matches a layer's name to a builder and turns its objects into spawned game objects; the tile
 * grids are laid here too. Most builders go through SpawnAtPoint, which reads the point, converts
 * it to world units and spawns a template, and then initialise the component they find on it.
 * Property "1" picks the variant where a layer has several. An object that cannot be read or
 * spawned is skipped and the rest of its layer goes on. Some results outlive the call:
 * _playerInitPosition for placing the hero, and FallTransform and SpawnTransform for the pipes.
 */
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameLayers.h"
#include "game/ManagerController.h"
#include "game/Tags.h"
#include "level/Finish.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "level/LevelFile.h"
#include "level/OtherMapPipe.h"
#include "monsters/Monster6.h"
#include "platforms/platform_base.h"
#include "platforms/platform_gravity.h"
#include "platforms/platform_horizontal.h"
#include "platforms/platform_zigzag.h"
#include "platforms/stand_destroy_block.h"
#include "player/PlayerController.h"
#include "ui/GamePage.h"
#include "world/BasicItem.h"

// The builders of a Modern level's object layers: one per layer name, each over the layer's
// objects in file order. Objects sit at their point: pixels from the map's top-left corner,
// 100 to a unit, y down.

using engine::GameObject;
using engine::JsonNode;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kPixelsPerUnit = 100.0f;
// Half of LevelCodes::kModernTileSize; the two have to change together or objects drift off the
// tile grid.
constexpr float kModernHalfTile = 0.16f;
// The cactus stands left of and above its point.
constexpr Vec2 kCactusOffset{-0.28f, 0.84f};
// Travel radii the "platform_horizontal" layer names by its property "1".
constexpr float kRadiusOf12 = 4.0f;
constexpr float kRadiusOf14 = 2.8f;
// Used for the whole "platform_motor" layer, whatever its objects' properties say.
constexpr float kMotorRadius = 2.0f;

// Shifts by half a tile so that the centre of the first cell, pixel (16, 16), becomes the world
// origin, and flips y. Pixel (320, 160) gives x = 3.2 - 0.16 = 3.04 and y = 0.16 - 1.6 = -1.44.
Vec3 ToWorld(Vec2 pixels) {
  return {pixels.x / kPixelsPerUnit - kModernHalfTile, kModernHalfTile - pixels.y / kPixelsPerUnit,
          0};
}

// A null sprite is assigned like any other, so a sprite that failed to load replaces the
// template's picture.
void SetSprite(GameObject& object, const engine::Sprite* sprite) {
  if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void InitItem(GameObject& object) {
  if (auto* item = object.GetComponent<BasicItem>()) item->InitBox();
}

// A missing property reads as "", which matches no named kind. Item and enemy builders then skip
// the object; pipes fall back to "enter".
std::string KindOf(const JsonNode& object) {
  return LevelFile::Property(object, "1").value_or("");
}
}  // namespace

// One row of the dispatch table: a layer name and the member function that takes that layer's
// objects array.
struct GameMap::ModernLayer {
  std::string_view name;
  void (GameMap::*build)(const JsonNode& objects);
};

// A layer whose name is not in the table, a tile layer for instance, is passed over silently; only
// a known name without an objects array gives a warning. A new layer kind needs a row here as well
// as its name in LevelCodes. Two layers of the same name are both built.
void GameMap::BuildModernObjectLayer(const JsonNode& layer) {
  static constexpr ModernLayer kBuilders[] = {
      {LevelCodes::kPlayerLayer, &GameMap::SetPlayerPosition},
      {LevelCodes::kCoinsLayer, &GameMap::CreateCoinOtherMap},
      {LevelCodes::kEnemiesLayer, &GameMap::CreateMonsterOtherMap},
      {LevelCodes::kBonusBlocksLayer, &GameMap::CreateBonusBox},
      {LevelCodes::kHiddenBlocksLayer, &GameMap::CreateHiddenBlocks},
      {LevelCodes::kDestroyableBlocksLayer, &GameMap::CreateDestroyBlock},
      {LevelCodes::kPhysicsLayer, &GameMap::CreateBoxCollider},
      {LevelCodes::kTrapLayer, &GameMap::CreateTrapCollider},
      {LevelCodes::kFinishLayer, &GameMap::CreateFinish},
      {LevelCodes::kHiddenBonusLevelLayer, &GameMap::CreateOtherMapPipe},
      {LevelCodes::kEnemiesObstaclesLayer, &GameMap::CreateEnemiesObstacles},
      {LevelCodes::kTrampolineLayer, &GameMap::CreatePlatformTrampoline},
      {LevelCodes::kPlatformHorizontalLayer, &GameMap::CreatePlatformHorizontal},
      {LevelCodes::kPlatformVerticalLayer, &GameMap::CreatePlatformVertical},
      {LevelCodes::kPlatformVerticalMultipleLayer, &GameMap::CreatePlatformVerticalMultiple},
      {LevelCodes::kPlatformZigzagLayer, &GameMap::CreatePlatformZigzag},
      {LevelCodes::kPlatformGravityLayer, &GameMap::CreatePlatformGravity},
      {LevelCodes::kPlatformMotorLayer, &GameMap::CreatePlatformMotor},
      {LevelCodes::kPlatformMotorBigLayer, &GameMap::CreatePlatformMotorBig},
      {LevelCodes::kStandDestroyBlocksLayer, &GameMap::CreateStandDestroyBlocks},
  };
  std::string_view name = layer["name"].TextView();
  for (const ModernLayer& builder : kBuilders) {
    if (name != builder.name) continue;
    JsonNode objects = layer["objects"];
    if (!objects.IsArray()) {
      engine::Log::Warning(currentFile_ + ": layer \"" + std::string(name) +
                           "\" is not an object layer (no \"objects\" array); skipped");
      return;
    }
    (this->*builder.build)(objects);
    return;
  }
}

std::optional<Vec3> GameMap::ModernPoint(const JsonNode& object) const {
  std::optional<Vec2> pixels = LevelFile::Point(object, currentFile_);
  if (!pixels) return std::nullopt;
  return ToWorld(*pixels);
}

// Returns null both for an unreadable point and for a failed spawn, so callers need only one test
// before using the object.
GameObject* GameMap::SpawnAtPoint(std::string_view templateName, const JsonNode& object,
                                  const char* name) {
  std::optional<Vec3> point = ModernPoint(object);
  if (!point) return nullptr;
  GameObject* spawned = SpawnOnMap(templateName, *point);
  if (spawned) spawned->SetName(name);
  return spawned;
}

// Relies on Width, Height and ImgTiles already describing this file, because the ids are read
// against them. If the ids cannot be read, the whole layer is left out.
void GameMap::CreateOtherMap(const JsonNode& data, int order) {
  auto ids = LevelFile::TileIds(data, Width, Height, static_cast<int>(ImgTiles.size()),
                                currentFile_, "tiles " + std::to_string(order));
  if (!ids) return;
  for (size_t i = 0; i < ids->size(); ++i) {
    int id = (*ids)[i];
    // Id 0 is an empty cell. The index still advances, since it alone determines the tile's
    // position.
    if (id == 0) continue;
    GameObject* tile = SpawnOnMap(TileTemplate, CellPosition(static_cast<int>(i)));
    if (!tile) continue;
    SetSprite(*tile, TileSprite(id));
    // Written for each tile, because a pooled object may still hold the order of its last use.
    if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>())
      renderer->sortingOrder = order;
  }
}

void GameMap::SetPlayerPosition(const JsonNode& objects) {
  for (JsonNode object : objects) {
    // The last readable point wins. If there is none, the start position keeps its earlier value.
    if (std::optional<Vec3> point = ModernPoint(object)) _playerInitPosition = point->xy();
  }
}

void GameMap::CreateCoinOtherMap(const JsonNode& objects) {
  for (JsonNode object : objects) SpawnAtPoint(CoinTemplate, object, "Coin");
}

void GameMap::CreateDestroyBlock(const JsonNode& objects) {
  for (JsonNode object : objects) {
    GameObject* brick = SpawnAtPoint(BlockTemplate, object, "5");
    if (!brick) continue;
    // The sprite is set before InitItem, so InitBox starts with the block already wearing its
    // normal picture.
    SetSprite(*brick, ImgBoxNormal);
    InitItem(*brick);
  }
}

// The kind selects the template; an unknown kind leaves box null and is skipped without a message.
void GameMap::CreateBonusBox(const JsonNode& objects) {
  for (JsonNode object : objects) {
    std::string kind = KindOf(object);
    GameObject* box = nullptr;
    if (kind == LevelCodes::kCoinKind) {
      box = SpawnAtPoint(CoinBox, object, "BonusCoinBox");
    } else if (kind == LevelCodes::kMushroomKind) {
      box = SpawnAtPoint(MushroomBox, object, "MushroomBox");
    } else if (kind == LevelCodes::kStarKind) {
      // Star boxes share the object name "MushroomBox", so the name alone does not tell the two
      // apart; the template does.
      box = SpawnAtPoint(StarBox, object, "MushroomBox");
    }
    if (!box) continue;
    SetSprite(*box, ImgWhatBox);
    InitItem(*box);
  }
}

// Accepts coins and mushrooms only, in line with LevelCodes::kHiddenKinds; a "star" here spawns
// nothing.
void GameMap::CreateHiddenBlocks(const JsonNode& objects) {
  for (JsonNode object : objects) {
    std::string kind = KindOf(object);
    GameObject* box = nullptr;
    if (kind == LevelCodes::kCoinKind) {
      box = SpawnAtPoint(CoinBoxHidden, object, "BonusCoinBox");
    } else if (kind == LevelCodes::kMushroomKind) {
      box = SpawnAtPoint(MushroomHiddenBox, object, "MushroomBox");
    }
    if (!box) continue;
    SetSprite(*box, ImgWhatBox);
    InitItem(*box);
  }
}

// Shared by solid ground and traps, which differ only in name, layer and tag.
void GameMap::CreateBoxColliders(const JsonNode& objects, bool trap) {
  for (JsonNode object : objects) {
    // Point and size are both read before either is tested, so an object with two faults has both
    // looked at.
    std::optional<Vec2> point = LevelFile::Point(object, currentFile_);
    std::optional<Vec2> size = LevelFile::Size(object, currentFile_);
    if (!point || !size) continue;
    Vec2 world{size->x / kPixelsPerUnit, size->y / kPixelsPerUnit};
    // The file gives the top-left corner, while the box is placed by its centre: half the width
    // right, half the height down. For (320, 160) sized 64 by 32, the corner (3.04, -1.44) becomes
    // the centre (3.36, -1.60).
    Vec3 centre = ToWorld(*point) + Vec3{world.x / 2, -world.y / 2, 0};
    GameObject* box = SpawnOnMap(TileBoxColliderTemplate, centre);
    if (!box) continue;
    if (auto* collider = box->GetComponent<engine::BoxCollider>()) collider->SetSize(world);
    // All three are set in both cases, since ground and traps come from the same template and a
    // reused object could otherwise keep its former role.
    box->SetName(trap ? "Trap" : "BoxCollider2D");
    box->SetLayer(trap ? GameLayers::kMonster : GameLayers::kGround);
    box->SetTag(trap ? Tags::kFireRotate : Tags::kGround);
  }
}

void GameMap::CreateBoxCollider(const JsonNode& objects) {
  CreateBoxColliders(objects, false);
}

void GameMap::CreateTrapCollider(const JsonNode& objects) {
  CreateBoxColliders(objects, true);
}

// Moves the one existing Finish instead of spawning another. It is hidden first, so an empty layer
// or an unreadable point leaves it hidden. Only the first object counts.
void GameMap::CreateFinish(const JsonNode& objects) {
  Finish* finish = Finish::Instance;
  if (!finish) return;
  finish->gameObject().SetActive(false);
  if (objects.Count() == 0) return;
  std::optional<Vec3> point = ModernPoint(objects[size_t{0}]);
  if (!point) return;
  finish->transform().SetPosition(*point);
  finish->gameObject().SetActive(true);
}

void GameMap::CreateOtherMapPipe(const JsonNode& objects) {
  ManagerController* hub = ManagerController::Instance;
  // Closing the pause popup and setting IsPlaying happen once per layer, even when the layer holds
  // no pipes.
  if (hub && hub->GamePage && hub->GamePage->PausePopup)
    hub->GamePage->PausePopup->SetActive(false);
  if (PlayerController::Instance) PlayerController::Instance->IsPlaying = true;
  bool hasEnter = false;
  bool hasExit = false;
  for (JsonNode object : objects) {
    GameObject* spawned = SpawnAtPoint(OtherMapPipe, object, "OtherMapPipe");
    if (!spawned) continue;
    std::string kind = KindOf(object);
    // Anything other than "exit", "fall" or "spawn" counts as an entrance, including a missing
    // kind.
    PipeType type = PipeType::enter;
    if (kind == "exit") {
      type = PipeType::exit;
    } else if (kind == "fall") {
      type = PipeType::fall;
      // With several "fall" pipes the last one in the file becomes the destination; the same goes
      // for "spawn".
      FallTransform = &spawned->transform();
    } else if (kind == "spawn") {
      type = PipeType::spawn;
      SpawnTransform = &spawned->transform();
    }
    // The leading :: selects the component class, because inside GameMap the plain name is the
    // template passed to SpawnAtPoint above.
    if (auto* pipe = spawned->GetComponent<::OtherMapPipe>()) {
      pipe->Init(spawned->transform().position().xy(), type);
    }
    if (type == PipeType::exit) hasExit = true;
    if (type == PipeType::enter) hasEnter = true;
  }
  // Checked after the loop, since a destination may stand later in the file than the pipes that
  // need it.
  if (hasEnter && !FallTransform) {
    engine::Log::Warning(currentFile_ + ": \"enter\" pipes without a \"fall\" pipe stay shut");
  }
  if (hasExit && !SpawnTransform) {
    engine::Log::Warning(currentFile_ + ": \"exit\" pipes without a \"spawn\" pipe stay shut");
  }
}

void GameMap::CreateEnemiesObstacles(const JsonNode& objects) {
  for (JsonNode object : objects) SpawnAtPoint(LimitMonster, object, "LimitMonster");
}

void GameMap::CreatePlatformTrampoline(const JsonNode& objects) {
  for (JsonNode object : objects) {
    if (GameObject* spring = SpawnAtPoint(Loxo, object, "Trampoline")) InitItem(*spring);
  }
}

void GameMap::CreatePlatforms(const JsonNode& objects, std::string_view templateName,
                              const char* name, bool big, std::optional<float> radius) {
  for (JsonNode object : objects) CreatePlatform(object, templateName, name, big, radius);
}

// "12" gives radius 4.0 and "14" gives 2.8. Any other kind leaves the radius unset, and
// CreatePlatform then does not touch it.
void GameMap::CreatePlatformHorizontal(const JsonNode& objects) {
  for (JsonNode object : objects) {
    std::string kind = KindOf(object);
    std::optional<float> radius;
    if (kind == "12") radius = kRadiusOf12;
    if (kind == "14") radius = kRadiusOf14;
    // One object at a time: each may name its own radius.
    CreatePlatform(object, PlatformHorizontal, "PlatformHorizontal", false, radius);
  }
}

void GameMap::CreatePlatform(const JsonNode& object, std::string_view templateName,
                             const char* name, bool big, std::optional<float> radius) {
  GameObject* spawned = SpawnAtPoint(templateName, object, name);
  if (!spawned) return;
  auto* platform = spawned->GetComponent<platform_base>();
  if (!platform) return;
  // Set before Init or InitBig, so the chosen radius is in place when either runs. Without one,
  // the platform keeps the radius it came with.
  if (radius) platform->Radius = *radius;
  // Read back from the spawned object rather than from the file, so the platform starts from its
  // position relative to its parent.
  Vec3 point = spawned->transform().localPosition();
  if (big) {
    platform->InitBig(point);
  } else {
    platform->Init(point);
  }
}

void GameMap::CreatePlatformVertical(const JsonNode& objects) {
  CreatePlatforms(objects, PlatformHVertical, "PlatformVertical", false, std::nullopt);
}

// Same template and setup as CreatePlatformVertical; only the object's name differs.
void GameMap::CreatePlatformVerticalMultiple(const JsonNode& objects) {
  CreatePlatforms(objects, PlatformHVertical, "PlatformVerticalMultiple", false, std::nullopt);
}

// Reuses the horizontal platform's template, but starts it with InitBig and a fixed radius.
void GameMap::CreatePlatformMotor(const JsonNode& objects) {
  CreatePlatforms(objects, PlatformHorizontal, "Motor", true, kMotorRadius);
}

// Has its own template and passes no radius, so the one on the spawned object stands.
void GameMap::CreatePlatformMotorBig(const JsonNode& objects) {
  CreatePlatforms(objects, PlatformHorizontalBig, "MotorBig", true, std::nullopt);
}

// Does not go through CreatePlatform, which looks for platform_base and may set a radius; here
// Init is called on platform_zigzag itself.
void GameMap::CreatePlatformZigzag(const JsonNode& objects) {
  for (JsonNode object : objects) {
    GameObject* spawned = SpawnAtPoint(PlatformZigzag, object, "PlatformZigzag");
    if (!spawned) continue;
    if (auto* zigzag = spawned->GetComponent<platform_zigzag>()) {
      zigzag->Init(spawned->transform().localPosition());
    }
  }
}

// Follows the zigzag pattern with its own component type; an object lacking that component stays
// spawned but is not initialised.
void GameMap::CreatePlatformGravity(const JsonNode& objects) {
  for (JsonNode object : objects) {
    GameObject* spawned = SpawnAtPoint(PlatformGravity, object, "Platformgravity");
    if (!spawned) continue;
    if (auto* dropper = spawned->GetComponent<platform_gravity>()) {
      dropper->Init(spawned->transform().localPosition());
    }
  }
}

void GameMap::CreateStandDestroyBlocks(const JsonNode& objects) {
  for (JsonNode object : objects) {
    GameObject* spawned = SpawnAtPoint(StandDestroyBlock, object, "StandDestroyBlock");
    if (!spawned) continue;
    if (auto* stand = spawned->GetComponent<stand_destroy_block>()) {
      stand->Init(spawned->transform().localPosition());
    }
  }
}

// Maps each kind to a template. Worms, snails, frogs, saws and bosses need nothing after spawning,
// while the other kinds get an extra step. Unknown kinds are ignored without a message.
void GameMap::CreateMonsterOtherMap(const JsonNode& objects) {
  for (JsonNode object : objects) {
    std::string kind = KindOf(object);
    if (kind == LevelCodes::kWormKind) {
      SpawnAtPoint(Monster1, object, "Monster1");
    } else if (kind == LevelCodes::kSnailKind) {
      SpawnAtPoint(Monster2, object, "Monster2");
    } else if (kind == LevelCodes::kFrogKind) {
      SpawnAtPoint(Monster3, object, "Monster3");
    } else if (kind == LevelCodes::kCactusKind) {
      if (GameObject* cactus = SpawnAtPoint(Monster4, object, "Monster4")) {
        // Applied after spawning, on top of the converted point: a cactus at (3.04, -1.44) ends up
        // at (2.76, -0.60).
        cactus->transform().SetLocalPosition(cactus->transform().localPosition() +
                                             Vec3(kCactusOffset, 0));
      }
    } else if (kind == LevelCodes::kBirdKind) {
      if (GameObject* bird = SpawnAtPoint(Monster6, object, "Monster6")) {
        // Called only once the bird stands at its point, so SetPosition runs with the final spawn
        // position.
        if (auto* flyer = bird->GetComponent<::Monster6>()) flyer->SetPosition();
      }
    } else if (kind == LevelCodes::kBossKind) {
      // Only the value "1" in property "2" selects Boss1; a missing or different value gives
      // Boss2.
      bool first = LevelFile::Property(object, "2").value_or("") == "1";
      SpawnAtPoint(first ? Boss1 : Boss2, object, first ? "Boss1" : "Boss2");
    } else if (kind == LevelCodes::kSawKind) {
      SpawnAtPoint(Motor, object, "Saw");
    } else if (kind == LevelCodes::kChainKind) {
      // Chains and fireballs carry the same object name but come from different templates; both
      // need InitBox to be started.
      if (GameObject* bar = SpawnAtPoint(FireRotate, object, "fireball")) InitItem(*bar);
    } else if (kind == LevelCodes::kFireballKind) {
      if (GameObject* fire = SpawnAtPoint(FireUpDown, object, "fireball")) InitItem(*fire);
    }
  }
}
