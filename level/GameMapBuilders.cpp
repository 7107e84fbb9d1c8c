/*
 * Turns the layers of a level file into objects on the map. Tile, item and monster layers are
 * arrays of cell ids read through LevelFile::TileIds: zero is an empty cell, other ids pick a
 * template to spawn or a standing object, such as the finish, to place. Object layers hold
 * rectangles and polygons in pixels, which are converted to world units before spawning. Width,
 * Height, ImgTiles and currentFile_ must be set before a builder runs, since the ids are read
 * against them. A layer or object that cannot be read is left out and the rest is still built.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/GameLayers.h"
#include "game/Tags.h"
#include "level/Finish.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "level/LevelFile.h"
#include "level/Pipe.h"
#include "level/TutorialBox.h"
#include "monsters/BossScripts.h"
#include "monsters/Monster6.h"
#include "monsters/Monster9.h"
#include "ui/GameKey.h"
#include "world/BasicItem.h"

using engine::GameObject;
using engine::JsonNode;
using engine::Vec2;
using engine::Vec3;

namespace {

using namespace LevelCodes;

// The finish flag stands this far below its cell's centre, the rising fire this far.
constexpr float kFinishBelowCell = 0.84f;
constexpr float kFireUpDownBelowCell = 1.8f;
// Object layers count pixels with y growing downwards, the world counts units with y growing
// upwards: 56 pixels are 0.56 units, and y changes its sign.
constexpr float kPixelsPerUnit = 100.0f;
// Classic pipes and tutorial boxes measure from the top-left corner of tile (0, 0).
constexpr float kClassicHalfTile = 0.28f;

// An object without a renderer is left as it is. A null sprite is assigned like another one, so a
// caller that wants to keep the current picture must test first, as CreateItem does.
void SetSprite(GameObject& object, const engine::Sprite* sprite) {
  if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

/// The world box of a classic rectangle object (pixels from the map's top-left corner).
struct ClassicRect {
  Vec2 size;
  Vec3 centre;
};
// The point is the top-left corner, so half the size is added to x and taken from y to reach the
// centre. Point (56, 112) with size (56, 56) gives x = 0.56 - 0.28 + 0.28 = 0.56 and y = 0.28 -
// 1.12 - 0.28 = -1.12.
ClassicRect ToClassicRect(Vec2 point, Vec2 size) {
  return {{size.x / kPixelsPerUnit, size.y / kPixelsPerUnit},
          {point.x / kPixelsPerUnit - kClassicHalfTile + size.x / (2 * kPixelsPerUnit),
           kClassicHalfTile - point.y / kPixelsPerUnit - size.y / (2 * kPixelsPerUnit), 0}};
}

// The prefix must still be on the value, because the field after the first "_" is the one taken. A
// name with no second "_" is used to its end: toi_levelp11 becomes toi_p11 and gives "p11".
// Without a "_" the label is empty.
std::string LabelOf(const std::string& value) {
  // toi_level3_1 → "3": the second field after "level" is removed, split at "_".
  std::string rest = value;
  for (size_t at = rest.find("level"); at != std::string::npos; at = rest.find("level")) {
    rest.erase(at, 5);
  }
  size_t first = rest.find('_');
  if (first == std::string::npos) return {};
  size_t second = rest.find('_', first + 1);
  return rest.substr(first + 1,
                     second == std::string::npos ? std::string::npos : second - first - 1);
}

// `what` must not be empty: an empty string is found at once and erases nothing, so the loop would
// not end.
std::string Erase(std::string text, const std::string& what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
  return text;
}

}  // namespace

// BuildClassicLayers skips this call when the tiles of the last build still stand, so an effect
// added here besides the tiles themselves would be missing after such a reload.
void GameMap::CreateMap(const JsonNode& data, bool isBg) {
  auto ids = LevelFile::TileIds(data, Width, Height, static_cast<int>(ImgTiles.size()),
                                currentFile_, isBg ? kBackgroundLayer : kMapLayer);
  if (!ids) return;
  for (size_t i = 0; i < ids->size(); ++i) {
    int id = (*ids)[i];
    if (id == 0) continue;
    Vec3 p = CellPosition(static_cast<int>(i));
    // Two depths keep a background tile and a map tile of the same cell apart.
    p.z = isBg ? 1.0f : 0.0f;
    GameObject* tile = SpawnOnMap(TileTemplate, p);
    if (!tile) continue;
    SetSprite(*tile, TileSprite(id));
    // A tile last used by another kind of level does not keep that level's order.
    if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>()) {
      renderer->sortingOrder = TileSortingOrder;
    }
  }
}

// An id leaves the switch in one of two ways: break goes on to the shared spawning code below,
// continue ends the cell because that code has nothing to do for it.
void GameMap::CreateItem(const JsonNode& data) {
  auto ids = LevelFile::TileIds(data, Width, Height, static_cast<int>(ImgTiles.size()),
                                currentFile_, kItemLayer);
  if (!ids) return;
  engine::ObjectPool* pool = engine::ObjectPool::Current();
  for (size_t i = 0; i < ids->size(); ++i) {
    int id = (*ids)[i];
    if (id == 0) continue;
    Vec3 p = CellPosition(static_cast<int>(i));
    std::string_view templateName;
    // Stays null for templates that keep the picture they come with.
    const engine::Sprite* sprite = nullptr;
    switch (id) {
      case kCoinBox:
        templateName = CoinBox;
        sprite = ImgWhatBox;
        break;
      case kCoinBoxHidden:
        templateName = CoinBoxHidden;
        break;
      case kSpring:
        templateName = Loxo;
        break;
      case kCoin:
        templateName = CoinTemplate;
        break;
      case kNothing:
        continue;
      // The finish, like the game key below, is a single standing object that is moved and
      // switched on instead of spawned. ReturnToPools switches both off, so they do not linger in
      // a level without their id.
      case kFinishFlag:
        if (Finish::Instance) {
          Finish::Instance->gameObject().SetActive(true);
          Finish::Instance->transform().SetPosition({p.x, p.y - kFinishBelowCell, 0});
        }
        continue;
      case kBarUpDown:
        templateName = BarUpDown;
        break;
      case kGun:
        templateName = Gun;
        break;
      case kFireUpDown:
        templateName = FireUpDown;
        // Lowered before the spawn, so that SetLocalPosition further down uses the same height: a
        // cell centre at y = 1 puts the fire at -0.8.
        p.y -= kFireUpDownBelowCell;
        break;
      case kHiddenCoinBox:
        templateName = HiddenCoinBox;
        sprite = ImgBoxNormal;
        break;
      case kMushroomLiveHiddenNormalBox:
        templateName = MushroomLiveHiddenNormalBox;
        sprite = ImgBoxNormal;
        break;
      case kMushroomBox:
        templateName = MushroomBox;
        sprite = ImgWhatBox;
        break;
      case kStarBox:
        templateName = StarBox;
        sprite = ImgBoxNormal;
        break;
      case kLimitMonsterA:
      case kLimitMonsterB:
        templateName = LimitMonster;
        break;
      case kBayChong:
        templateName = BayChong;
        break;
      // The start is only remembered here. PlaceHeroOnGround uses it once all layers are built, as
      // the ground below may come from a later layer.
      case kHeroStart:
        _playerInitPosition = p.xy();
        continue;
      case kMushroomLiveHiddenBox:
        templateName = MushroomLiveHiddenBox;
        break;
      case kGunBullet:
        // Left to its own behaviour: no parent, no initialisation.
        if (pool) pool->Spawn(GunBullet2, nullptr, p);
        continue;
      case kMushroomHiddenBox:
        templateName = MushroomHiddenBox;
        sprite = ImgBoxNormal;
        break;
      case kFireRotate:
        templateName = FireRotate;
        break;
      case kGameKey:
        if (GameKey::Instance) {
          GameKey::Instance->gameObject().SetActive(true);
          GameKey::Instance->transform().SetPosition(p);
        }
        continue;
      // Every id without a case becomes a plain block drawn with its own tile, so a new kind of
      // item needs a case above.
      default:
        templateName = BlockTemplate;
        sprite = TileSprite(id);
        break;
    }
    GameObject* object = SpawnOnMap(templateName, p);
    if (!object) continue;
    if (templateName == BlockTemplate) object->SetName(std::to_string(id));
    if (sprite) SetSprite(*object, sprite);
    object->transform().SetLocalPosition(p);
    // Done on every spawn, after picture and position are set, since a pooled object may carry
    // state from its earlier use.
    if (auto* item = object->GetComponent<BasicItem>()) item->InitBox();
    object->transform().SetParent(GameMapTransform, false);
  }
}

// The boss and the Monster9 flag are switched off before the layer is read. A layer that is
// unreadable or lacks their ids therefore does not inherit them from the level before.
void GameMap::CreateMonsters(const JsonNode& data) {
  if (BossScripts::Instance) BossScripts::Instance->gameObject().SetActive(false);
  Monster9::Active = false;
  auto ids = LevelFile::TileIds(data, Width, Height, static_cast<int>(ImgTiles.size()),
                                currentFile_, kMonsterLayer);
  if (ids) {
    for (size_t i = 0; i < ids->size(); ++i) {
      int id = (*ids)[i];
      if (id == 0) continue;
      Vec3 p = CellPosition(static_cast<int>(i));
      std::string_view templateName;
      const char* name = nullptr;
      switch (id) {
        // Only the flag is set and the cell's position is not used. ActiveMonster runs once after
        // the loop, however many such cells there are.
        case kFlyingSpawner:
          Monster9::Active = true;
          continue;
        case kMonster1:
          templateName = Monster1;
          name = "Mon1";
          break;
        case kMonster7:
          templateName = Monster7;
          name = "Mon7";
          break;
        case kMonster4:
          templateName = Monster4;
          name = "Mon4";
          break;
        case kMonster2:
          templateName = Monster2;
          name = "Mon2";
          break;
        case kMonster3:
          templateName = Monster3;
          name = "Mon3";
          break;
        case kMonster6:
          templateName = Monster6;
          name = "Mon6";
          break;
        // The boss is a standing object too: with two boss cells, the later one decides where it
        // stands.
        case kBoss:
          if (BossScripts* boss = BossScripts::Instance) {
            boss->Init();
            if (boss->TransformMonster) boss->TransformMonster->SetPosition(p);
          }
          continue;
        case kFishSpawner:
          templateName = SpawnFish;
          name = "SpawnFish";
          break;
        default:
          templateName = BlockTemplate;
          break;
      }
      GameObject* object = SpawnOnMap(templateName, p);
      if (!object) continue;
      // A null name marks the default case, a block that takes its id as name and its tile as
      // picture.
      if (name) {
        object->SetName(name);
      } else {
        object->SetName(std::to_string(id));
        SetSprite(*object, TileSprite(id));
      }
      object->transform().SetLocalPosition(p);
      if (id == kMonster6) {
        // In GameMap the plain name Monster6 is the template name used above, so the leading :: is
        // needed to reach the class. The object already stands at its cell when SetPosition is
        // called.
        if (auto* flyer = object->GetComponent<::Monster6>()) flyer->SetPosition();
      }
      object->transform().SetParent(GameMapTransform, false);
    }
  }
  if (Monster9::Active && Monster9::Instance) Monster9::Instance->ActiveMonster();
}

// Objects without a polygon are passed over, and one whose point or vertices cannot be read is
// dropped whole.
void GameMap::CreateCollider(const JsonNode& objects) {
  for (JsonNode object : objects) {
    JsonNode polygon = object["polygon"];
    if (!polygon.Exists()) continue;
    std::optional<Vec2> point = LevelFile::Point(object, currentFile_);
    std::optional<std::vector<Vec2>> vertices = LevelFile::Polygon(polygon, currentFile_);
    if (!point || !vertices) continue;
    // Point (100, 50) lands at x = 1 - 0.28 = 0.72 and y = 0.28 - 0.5 = -0.22.
    Vec3 local{point->x / kPixelsPerUnit - kClassicHalfTile,
               kClassicHalfTile - point->y / kPixelsPerUnit, 0};
    GameObject* ground = SpawnOnMap(ColliderTemplate, local);
    if (!ground) continue;
    ground->SetName("polygon");
    std::vector<Vec2> points;
    points.reserve(vertices->size());
    // Vertices are offsets from the object's point, so they are scaled and flipped but not shifted
    // by half a tile: (56, 56) becomes (0.56, -0.56).
    for (Vec2 v : *vertices) points.push_back({v.x / kPixelsPerUnit, -v.y / kPixelsPerUnit});
    if (auto* collider = ground->GetComponent<engine::PolygonCollider>()) {
      collider->SetPoints(std::move(points));
    }
    ground->SetLayer(GameLayers::kGround);
    ground->SetTag(Tags::kGround);
  }
}

void GameMap::CreatePipe(const JsonNode& objects) {
  // The lists point at pooled pipes of the former level, so they are emptied before this level's
  // pipes are added.
  PipesIn.clear();
  PipesOut.clear();
  for (JsonNode object : objects) {
    std::optional<Vec2> point = LevelFile::Point(object, currentFile_);
    std::optional<Vec2> size = LevelFile::Size(object, currentFile_);
    if (!point || !size) continue;
    ClassicRect rect = ToClassicRect(*point, *size);
    GameObject* pipeObject = SpawnOnMap(PipeTemplate, rect.centre);
    if (!pipeObject) continue;
    pipeObject->SetTag(Tags::kPipe);
    if (auto* box = pipeObject->GetComponent<engine::BoxCollider>()) box->SetSize(rect.size);
    engine::Transform* label = pipeObject->transform().GetChild(0);
    // Hidden first, as a reused pipe may still show its old label; only the "_show" case turns it
    // on again.
    if (label) label->gameObject().SetActive(false);
    auto* pipe = pipeObject->GetComponent<Pipe>();
    if (!pipe) continue;
    // These fields are set only one way further down, so a reused pipe has to start from clean
    // values.
    pipe->IsOutPipe = false;
    pipe->IsOpen = false;
    pipe->IsHorizontalPipe = false;
    pipe->Map.clear();
    // A missing property reads as empty text: the pipe then stands on the map but joins neither
    // list. "toi_level3_1_show" gives an open pipe with label "3" and Map "level3_1";
    // "ra_level1_1" gives an out-pipe with Map "level1_1".
    std::string value = LevelFile::Property(object, "Level").value_or("");
    if (value.find("toi") != std::string::npos) {
      if (value.find("_show") != std::string::npos) {
        pipe->IsOpen = true;
        // Cut off before the label and Map are derived, otherwise "_show" would end up in the file
        // name.
        value = Erase(value, "_show");
        if (label) {
          if (auto* text = label->gameObject().GetComponent<engine::TextMesh>()) {
            text->text = LabelOf(value);
          }
          label->gameObject().SetActive(true);
        }
      }
      pipe->Map = Erase(value, "toi_");
      PipesIn.push_back(pipe);
    } else if (value.find("ra") != std::string::npos) {
      pipe->Map = Erase(value, "ra_");
      pipe->IsOutPipe = true;
      PipesOut.push_back(pipe);
    }
    // The mere presence of the property counts, whatever its value.
    if (LevelFile::Property(object, "Ngang")) pipe->IsHorizontalPipe = true;
  }
}

void GameMap::CreateHuongDan(const JsonNode& objects) {
  for (JsonNode object : objects) {
    std::optional<Vec2> point = LevelFile::Point(object, currentFile_);
    std::optional<Vec2> size = LevelFile::Size(object, currentFile_);
    if (!point || !size) continue;
    ClassicRect rect = ToClassicRect(*point, *size);
    GameObject* box = SpawnOnMap(HuongDan, rect.centre);
    if (!box) continue;
    if (auto* collider = box->GetComponent<engine::BoxCollider>()) collider->SetSize(rect.size);
    if (auto* tutorial = box->GetComponent<TutorialBox>()) {
      // Written even when the property is missing, so a reused box does not keep the text of
      // another level.
      tutorial->Content = LevelFile::Property(object, "Content").value_or("");
    }
  }
}
