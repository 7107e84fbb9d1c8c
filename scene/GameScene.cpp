/*
 * Assembles the whole game scene in code and starts levels in it. The constructor sets up the
 * engine systems, registers the templates, then builds the objects in an order that matters: later
 * builders read pointers and singletons left by earlier ones, such as the camera, the hero,
 * GameKey and GamePage. It ends with one frame of zero length. After that StartLevel turns a
 * level's text into settings on the map, brings the game page forward and lets the map load or
 * play.
 */
#include "scene/GameScene.h"

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/UiSystem.h"
#include "game/GameCamera.h"
#include "game/GameLayers.h"
#include "game/ManagerController.h"
#include "game/Tags.h"
#include "level/Finish.h"
#include "level/GameMap.h"
#include "level/TextTutorial.h"
#include "monsters/BossScripts.h"
#include "monsters/Monster9.h"
#include "platforms/TienProtect.h"
#include "player/PlayerController.h"
#include "scene/BackgroundScene.h"
#include "scene/ControlsScene.h"
#include "scene/EffectTemplates.h"
#include "scene/HeroScene.h"
#include "scene/ItemTemplates.h"
#include "scene/LevelSpec.h"
#include "scene/LevelTemplates.h"
#include "scene/ModernTemplates.h"
#include "scene/MonsterSingletons.h"
#include "scene/MonsterTemplates.h"
#include "scene/PagesScene.h"
#include "scene/SceneTuning.h"
#include "scene/ServicesScene.h"
#include "scene/SoundScene.h"
#include "scene/TemplateParts.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"
#include "ui/PageManager.h"

using engine::GameObject;
namespace tuning = SceneTuning;

// Builds everything once, in order of dependence. Before moving a call, check which member or
// singleton it reads: most of them are plain pointers copied at build time and are not refreshed
// later.
GameScene::GameScene(engine::Scene& scene, engine::RenderSystem* render) : scene_(scene) {
  GameLayers::DefineNames();
  physics_ = std::make_unique<engine::PhysicsWorld>(scene_);
  // Needs the physics world created just above. The hero's own layer rules, set later in
  // BuildHero, only switch pairs off, so they reopen nothing that is closed here.
  DefineHeroOnlyLayers();
  tweens_ = std::make_unique<engine::TweenEngine>(scene_);
  animation_ = std::make_unique<engine::AnimationSystem>(scene_);
  scene_.AddSystem(*animation_);
  // After the program's input system: buttons see this frame's pointers.
  ui_ = std::make_unique<engine::UiSystem>(scene_, render);
  scene_.AddSystem(*ui_);
  // The world at the art's own pixels, scaled to the screen once; the interface stays sharp.
  if (render) render->SetArtPixelsPerUnit(tuning::kArtPixelsPerUnit);

  RegisterLevelTemplates();
  RegisterItemTemplates();
  RegisterModernTemplates();
  RegisterMonsterTemplates();
  RegisterEffectTemplates();
  // The list of templates is not complete yet: the hero's fireball is registered later, in
  // BuildHero.
  pool_ = std::make_unique<engine::ObjectPool>(scene_);

  // Comes before the background, which is given the camera by reference.
  BuildCamera();
  BuildBackground(scene_, *camera_);
  BuildSoundController(scene_);
  BuildServices(scene_);
  // Comes before the singletons and the hub, since the companion and the hub both copy the hero's
  // pointer.
  BuildHero();
  BuildSingletons();
  // After the singletons: the story panel is the key's.
  BuildPages(scene_, ui_.get());
  // Comes after the pages, because the hub copies GamePage::Instance and would otherwise keep a
  // null.
  BuildHub();
  BuildMapRoot();
  BuildTouchControls(scene_);
  HideUntilPlaced();
  // Every object runs its Start before a level is asked for, as a loaded scene does before the
  // menus act (the hub measures the camera there).
  scene_.Frame(0.0f);
}

GameScene::~GameScene() {
  // The scene is only borrowed and outlives this object. Both systems are taken out of it before
  // the members that own them are destroyed, or the scene would keep pointers to dead systems.
  scene_.RemoveSystem(*ui_);
  scene_.RemoveSystem(*animation_);
}

void GameScene::DefineHeroOnlyLayers() {
  // Tutorial boxes and the platforms' carrying triggers answer the hero alone, not the zone
  // that wakes monsters ahead of him.
  for (int heroOnly : {GameLayers::kTutorial, GameLayers::kCarrier}) {
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
      // True for the hero's layer alone; each other pairing, including the layer with itself, is
      // switched off.
      physics_->SetLayerCollision(heroOnly, layer, layer == GameLayers::kPlayer);
    }
  }
}

void GameScene::BuildCamera() {
  GameObject& object = scene_.CreateObject("GameCamera");
  object.transform().SetPosition({0, 0, GameCamera::kDepth});
  camera_ = &object.AddComponent<engine::Camera>();
  camera_->halfHeight = tuning::kCameraHalfHeight;
  camera_->background =
      engine::Color::FromBytes(tuning::kSkyRed, tuning::kSkyGreen, tuning::kSkyBlue);
}

void GameScene::BuildHero() {
  hero_ = &BuildHeroObject(scene_);
}

// Builds the finish pole upward from its origin: a stack of shaft sprites, a top piece, a separate
// flag and one trigger box over the full height.
void GameScene::BuildFinishPole() {
  GameObject& pole = scene_.CreateObject("Finish");
  pole.SetLayer(GameLayers::kFinish);
  // The pole's origin is a tile below the ground it stands on; the shaft rises from the ground.
  for (int segment = 0; segment < tuning::kPoleSegments; ++segment) {
    // Segment 0 sits one tile up, at ground level, and the last one kPoleSegments tiles up, so the
    // top piece goes one tile beyond that.
    GameObject& shaft = scene_.CreateObject("Shaft", &pole.transform());
    shaft.transform().SetLocalPosition(
        {0, tuning::kClassicTile * static_cast<float>(segment + 1), 0});
    TemplateParts::AddSprite(shaft, tuning::kItemSortingOrder, "Sprites/platforms", 13);
  }
  GameObject& top = scene_.CreateObject("Top", &pole.transform());
  top.transform().SetLocalPosition({0, tuning::kClassicTile * (tuning::kPoleSegments + 1), 0});
  TemplateParts::AddSprite(top, tuning::kItemSortingOrder, "Sprites/platforms", 14);
  GameObject& flag = scene_.CreateObject("Flag", &pole.transform());
  TemplateParts::AddSprite(flag, tuning::kItemSortingOrder, "Sprites/platforms", 15);
  flag.transform().SetLocalPosition({0, tuning::kFlagTop, 0});
  auto& poleBox = pole.AddComponent<engine::BoxCollider>();
  poleBox.SetSize({tuning::kPoleWidth, tuning::kPoleHeight});
  // A box is centred on its offset, so half the height puts its lower edge at the pole's origin.
  poleBox.SetOffset({0, tuning::kPoleHeight / 2});
  // A trigger reports the touch without stopping the hero as a solid box would.
  poleBox.SetTrigger(true);
  // The flag is an object of its own so that Finish can move it apart from the pole.
  pole.AddComponent<Finish>().Flag = &flag.transform();
}

// Builds the objects a scene has one of: the finish, the tutorial text, the key, the monsters'
// singletons and the companion. They are created once and reused, not made anew for each level.
void GameScene::BuildSingletons() {
  BuildFinishPole();

  GameObject& tutorial = scene_.CreateObject("TextTutorial");
  auto& text = tutorial.AddComponent<engine::TextMesh>();
  text.characterSize = 0.3f;
  text.sortingOrder = tuning::kPipeSortingOrder;
  tutorial.AddComponent<TextTutorial>();

  GameObject& key = scene_.CreateObject("GameKey");
  key.SetTag(Tags::kKey);
  // The spot the hero walks to when he touches the key: just short of it.
  GameObject& spot = scene_.CreateObject("Spot", &key.transform());
  spot.transform().SetLocalPosition({-tuning::kKeyWalkShort, 0, 0});
  TemplateParts::AddSprite(key, tuning::kItemSortingOrder, "Sprites/items", 10);
  TemplateParts::AddBox(key, tuning::kKeySize, true);
  // The story panel looks for GameKey::Instance when the pages are built, so this has to run
  // before them.
  key.AddComponent<GameKey>();

  BuildMonsterSingletons(scene_);

  GameObject& companion = scene_.CreateObject("TienProtect");
  TemplateParts::AddSprite(companion, tuning::kHeroSortingOrder, "Sprites/platforms",
                           tuning::kCompanionSprite);
  TemplateParts::AddAnimation(companion, "Sprites/platforms", "Companion");
  // Copies the pointer, so the hero must already be built.
  companion.AddComponent<TienProtect>().Player = hero_;
}

void GameScene::HideUntilPlaced() {
  // Created active so that they register themselves; hidden until a level places them.
  for (engine::Component* singleton : std::initializer_list<engine::Component*>{
           Finish::Instance, GameKey::Instance, Monster9::Instance, BossScripts::Instance,
           TienProtect::Instance}) {
    // A singleton that was not built is skipped. TextTutorial is not in the list, so it stays
    // active.
    if (singleton) singleton->gameObject().SetActive(false);
  }
}

// Joins the camera, the hero and the game page in the hub. All three have to exist by now, as the
// hub gets their pointers only here.
void GameScene::BuildHub() {
  GameObject& object = scene_.CreateObject("ManagerController");
  auto& hub = object.AddComponent<ManagerController>();
  hub.GameCamera = camera_;
  hub.GameCameraTransform = &camera_->transform();
  hub.PlayerController = hero_;
  hub.GamePage = GamePage::Instance;
  hub_ = &hub;
}

void GameScene::BuildMapRoot() {
  GameObject& object = scene_.CreateObject("GameMap");
  auto& map = object.AddComponent<GameMap>();
  map.GameMapTransform = &object.transform();
  map.TileSortingOrder = tuning::kTileSortingOrder;
  // Monsters stand on the same two layers that count as ground for the hero; a new solid layer has
  // to be added to his mask as well as to these.
  map.MonsterGroundMask = GameLayers::Mask({GameLayers::kGround, GameLayers::kBox});
  map.GroundMask = GameLayers::Mask({GameLayers::kGround, GameLayers::kBox});
  map_ = &map;
}

bool GameScene::StartLevel(std::string_view text) {
  const std::optional<LevelSpec> spec = LevelSpec::Parse(text);
  if (!spec) {
    engine::Log::Warning("--level " + std::string(text) + ": not a level.");
    return false;
  }
  // Set before the page is shown, because its parts are arranged by mode.
  map_->Mode = spec->mode;
  // A path names a level file directly: the map's Level and Map keep their earlier values, and
  // only the mode decides which loader reads the file.
  if (!spec->path.empty()) {
    ShowGamePage();
    if (spec->mode == GameMode::Modern) {
      map_->LoadOtherMapFile(spec->path);
    } else {
      map_->LoadFile(spec->path);
    }
    return true;
  }
  // The world is used in Classic alone; in other modes the map keeps the value it had.
  if (spec->mode == GameMode::Classic) map_->Map = spec->world;
  // World and level go in before ShowGamePage, whose information panel names them.
  map_->Level = spec->level;
  ShowGamePage();
  map_->Play();
  return true;
}

void GameScene::ShowGamePage() {
  // Without a page manager, or if the page cannot be shown, this returns quietly and the level
  // still starts.
  if (!PageManager::Instance || !PageManager::Instance->ShowAtOnce("GamePage")) return;
  // The page as the menus would have left it for this mode, and the information panel naming
  // the level.
  if (GamePage::Instance) {
    GamePage::Instance->ShowModeParts();
    GamePage::Instance->UpdateInfor();
  }
}
