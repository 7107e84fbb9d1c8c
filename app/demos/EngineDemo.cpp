/*
 * Builds one scene that shows sprites, animation, particles, physics and user interface together,
 * then leaves it to run by itself. BuildEngineDemo hands the physics world and the interface
 * system to the context, makes the shared pictures, and then calls one Add function per part of
 * the scene. From there small components keep things moving: Patrol and BodyRain work per frame,
 * Sweeper per physics step, while SensorLamp and the button's listener answer events. Renderers
 * and clips take raw pointers to sprites, so the DemoArt component that owns the home-made ones
 * must live as long as they do.
 */
#include "app/demos/EngineDemo.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/demos/PolygonFill.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScrollingBackground.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheets.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace app {

namespace {

// The demo's own layers: ground, crates and the on-screen canvas.
constexpr int kGroundLayer = 1;
constexpr int kBoxLayer = 2;
constexpr int kUILayer = 7;

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// --- The scene's layout, in world units (the camera shows 10.67 x 6 around the origin).
constexpr float kCameraHalfHeight = 3.0f;
// The ground outline, the hero's feet and the fountain all use this height, so they move together
// when it changes.
constexpr float kGroundTop = -1.7f;
constexpr float kHeroScale = 2.0f;
constexpr float kHeroLeft = -5.0f;
// Both hero limits must stay on the flat stretch, x from -5.6 to -0.4: Patrol changes x only and
// would walk straight over a valley.
constexpr float kHeroRight = -1.4f;
constexpr float kHeroSpeed = 1.6f;  // units per second
constexpr float kSensorRow = 0.9f;
constexpr float kSensorSize = 0.9f;
constexpr float kSweeperSize = 0.5f;
constexpr float kSweeperReach = 4.6f;  // turns at ±this x
constexpr float kSweeperSpeed = 2.0f;  // units per second
// Above the camera's top edge at 3.0 by more than half a body, so bodies appear and reappear out
// of sight.
constexpr float kRainHeight = 3.4f;
constexpr float kRainEvery = 0.4f;  // seconds between two falling bodies
// At one drop every 0.4 seconds, a body lies for 28 * 0.4 = 11.2 seconds before it is taken again.
constexpr int kRainBodies = 28;     // then the oldest falls again
constexpr float kRainSize = 0.32f;
// Each x lies between -0.4 and 3.4, the span of the two valleys.
constexpr float kRainX[] = {-0.1f, 1.9f, 0.6f, 3.1f, 1.2f, 2.6f};
const Color kRainColors[] = {Color::FromBytes(240, 90, 60), Color::FromBytes(250, 200, 60),
                             Color::FromBytes(90, 170, 240), Color::FromBytes(200, 110, 220)};
const Color kSensorDim = Color::FromBytes(80, 220, 255, 80);
const Color kSensorLit = Color::FromBytes(255, 240, 90, 220);
const Color kButtonColors[] = {Color::White(), Color::FromBytes(255, 220, 120),
                               Color::FromBytes(150, 230, 160), Color::FromBytes(150, 200, 255)};
// Concave: two valleys for the falling bodies, a flat stretch for the hero on the left.
const std::vector<Vec2> kGroundOutline = {
    {-5.6f, -3.1f}, {5.6f, -3.1f}, {5.6f, kGroundTop},  {3.4f, kGroundTop}, {2.6f, -2.5f},
    {1.6f, -1.9f},  {0.6f, -2.5f}, {-0.4f, kGroundTop}, {-5.6f, kGroundTop}};

// The pictures the demo makes itself; they live as long as the scene.
struct DemoArt : engine::Component {
  DemoArt() { SetCallbacks(0); }
  // Users of these sprites get them through get(), so these pointers are what keeps the pictures
  // alive.
  std::shared_ptr<engine::Sprite> square;
  std::shared_ptr<engine::Sprite> disc;
  std::vector<std::shared_ptr<engine::Sprite>> fallbackFrames;
};

// Passing the width as pixels per unit makes the sprite one world unit wide whatever the texture's
// size; an object's scale is then its size in units. The width is read before the call because the
// same call moves the texture away.
std::shared_ptr<engine::Sprite> MakeSprite(std::shared_ptr<engine::Texture> texture) {
  int size = texture->width();
  return std::make_shared<engine::Sprite>(
      engine::Sprite::Whole(std::move(texture), {0.5f, 0.5f}, static_cast<float>(size)));
}

// A white disc one unit across, with a darker rim so rolling shows.
std::shared_ptr<engine::Sprite> MakeDisc() {
  constexpr int kSize = 32;
  auto texture = engine::Texture::Solid(kSize, kSize, 0xFFFFFFFF);
  SDL_Surface* surface = texture->surface();
  for (int y = 0; y < kSize; ++y) {
    // Rows are found through the pitch, since a surface may pad its rows beyond four bytes per
    // pixel.
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < kSize; ++x) {
      // Distances are taken from pixel centres, so the disc is symmetric: dx runs from -15.5 at x
      // = 0 to 15.5 at x = 31.
      float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
      float r = std::sqrt(dx * dx + dy * dy);
      // Grey goes to the rim, beyond radius 13, and to a spoke from the centre towards row 0, two
      // pixels wide (x = 15 and 16). The spoke is what makes the rotation visible, as a plain rim
      // looks the same at every angle.
      uint8_t shade = (r > kSize / 2.0f - 3 || (std::fabs(dx) < 1.5f && dy < 0)) ? 150 : 255;
      row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = shade;
      row[x * 4 + 3] = r <= kSize / 2.0f ? 255 : 0;
    }
  }
  return MakeSprite(std::move(texture));
}

/// Walks its object between two x positions, facing the way it goes.
class Patrol : public engine::Component {
 public:
  // Needs left <= right, which std::clamp requires.
  Patrol(float left, float right, float speed) : left_(left), right_(right), speed_(speed) {
    SetCallbacks(kUpdate);
  }
  void Update() override {
    Vec3 p = transform().position();
    p.x += speed_ * engine::Time::deltaTime();
    if (p.x > right_ || p.x < left_) {
      // Turning and clamping belong together. Left outside, the object could still be out of range
      // after a shorter next frame and would turn again, away from the range. Exactly on a limit
      // it does not turn, because the comparisons are strict.
      speed_ = -speed_;
      p.x = std::clamp(p.x, left_, right_);
    }
    transform().SetPosition(p);
    if (auto* animator = GetComponent<engine::SpriteAnimator>()) animator->SetFlipX(speed_ < 0);
  }

 private:
  float left_, right_, speed_;
};

/// Drops boxes and circles onto the ground, then drops the oldest again.
class BodyRain : public engine::Component {
 public:
  // The art is kept by reference and read at later drops, so it must outlive this component.
  explicit BodyRain(const DemoArt& art) : art_(art) { SetCallbacks(kUpdate); }
  void Update() override {
    wait_ -= engine::Time::deltaTime();
    if (wait_ > 0) return;
    // Adding the interval instead of restarting it keeps the average rate: a drop that comes 0.01
    // seconds late leaves 0.39 to wait. At most one body falls per update, so after a long frame
    // the following updates catch up one by one.
    wait_ += kRainEvery;
    Vec3 top{kRainX[dropped_ % std::size(kRainX)], kRainHeight, 0};
    // During the first 28 drops the list grows in step with dropped_, so the slot chosen below is
    // the body just made. Drop 28 makes nothing and takes slot 0, the oldest.
    if (bodies_.size() < kRainBodies) {
      bodies_.push_back(&MakeBody(dropped_));
    }
    GameObject& body = *bodies_[dropped_ % kRainBodies];
    body.transform().SetPosition(top);
    // Steps of 37 degrees within a quarter turn vary the landings without random numbers: 0, 37,
    // 74, then 111 % 90 = 21.
    body.transform().SetRotationZ(static_cast<float>(dropped_ * 37 % 90));
    auto* rigidbody = body.GetComponent<engine::Rigidbody>();
    // A reused body still has the speed and spin of its last fall, which would carry over into the
    // new one.
    rigidbody->SetVelocity({0, 0});
    rigidbody->SetAngularVelocity(0);
    ++dropped_;
  }

 private:
  GameObject& MakeBody(size_t index) {
    bool round = index % 2 == 1;
    // Created inactive and switched on at the end, so the body goes live with its layer, scale,
    // collider and picture already set.
    GameObject& body = scene().CreateObject(round ? "Ball" : "Crate", nullptr, false);
    body.SetLayer(kBoxLayer);
    body.transform().SetLocalScale({kRainSize, kRainSize, 1});
    body.AddComponent<engine::Rigidbody>();
    if (round) {
      body.AddComponent<engine::CircleCollider>();  // radius 0.5: one unit across, scaled
    } else {
      body.AddComponent<engine::BoxCollider>();
    }
    auto& renderer = body.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = round ? art_.disc.get() : art_.square.get();
    // Shape and colour both follow the index, so crates get the first and third colours and balls
    // the second and fourth.
    renderer.color = kRainColors[index % std::size(kRainColors)];
    // Orders used in this scene: ground 2, falling bodies 3, sensors 4, sweeper 5, fountain 6,
    // hero 10.
    renderer.sortingOrder = 3;
    body.SetActive(true);
    return body;
  }

  const DemoArt& art_;
  // Plain pointers to objects made in the scene; slots are reused and never removed, so the bodies
  // must not be destroyed while this component runs.
  std::vector<GameObject*> bodies_;
  size_t dropped_ = 0;
  float wait_ = 0;
};

/// Moves a kinematic body back and forth along x.
class Sweeper : public engine::Component {
 public:
  Sweeper() { SetCallbacks(kFixedUpdate); }
  // The direction is set from the side reached, not toggled. A step that overshoots to 4.63 gives
  // -1 again on each step until the body is back inside, so it cannot get stuck flipping at the
  // edge. The object must carry a Rigidbody.
  void FixedUpdate() override {
    auto* body = GetComponent<engine::Rigidbody>();
    float x = transform().position().x;
    if (x >= kSweeperReach) direction_ = -1;
    if (x <= -kSweeperReach) direction_ = 1;
    body->SetVelocity({direction_ * kSweeperSpeed, 0});
  }

 private:
  float direction_ = 1;
};

/// A static sensor that lights up while something is inside and says so in the log.
class SensorLamp : public engine::Component {
 public:
  SensorLamp() { SetCallbacks(0); }
  void OnTriggerEnter(engine::Collider& other) override { Report(other, "enter", kSensorLit); }
  void OnTriggerExit(engine::Collider& other) override { Report(other, "exit", kSensorDim); }

 private:
  // Needs a SpriteRenderer on the same object. The colour follows the latest event without
  // counting who is inside, which suits a scene where one sweeper is the only visitor.
  void Report(engine::Collider& other, const char* what, Color color) {
    GetComponent<engine::SpriteRenderer>()->color = color;
    engine::Log::Info(gameObject().name() + ": " + what + " (" + other.gameObject().name() + ")");
  }
};

GameObject& MakeObject(engine::Scene& scene, const char* name, Vec3 position) {
  GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(position);
  return object;
}

void AddCamera(engine::Scene& scene) {
  auto& camera = MakeObject(scene, "Camera", {0, 0, -10}).AddComponent<engine::Camera>();
  camera.halfHeight = kCameraHalfHeight;
  camera.background = Color::FromBytes(92, 148, 252);
}

void AddBackground(engine::Scene& scene, const DemoArt& art) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Backgrounds/bg0_0");
  auto& background =
      MakeObject(scene, "Background", {0, 0, 10}).AddComponent<engine::ScrollingBackground>();
  background.SetSortingLayer("Background");
  background.sprite = sheet && !sheet->sprites.empty() ? &sheet->sprites[0] : art.square.get();
  if (!sheet) background.color = Color::FromBytes(120, 170, 250);
  // Fills the camera's view at 16:9: 6 * 16 / 9 = 10.67 wide and 6 high.
  background.size = {kCameraHalfHeight * 2 * 16 / 9, kCameraHalfHeight * 2};
  background.scrollSpeed = 0.02f;
}

void AddText(engine::Scene& scene, const char* text, Vec3 position, float size, Color color,
             engine::TextAnchor anchor) {
  // A dark copy just behind makes the text readable on any background.
  for (int shadow = 1; shadow >= 0; --shadow) {
    // The shadow shifts right and down by 7% of the text size, so it scales with the text; on the
    // second pass the factor is 0 and the text sits exactly at the position.
    Vec3 at = position + Vec3{shadow * size * 0.07f, -shadow * size * 0.07f, 0};
    auto& mesh = MakeObject(scene, "Text", at).AddComponent<engine::TextMesh>();
    mesh.text = text;
    mesh.characterSize = size;
    mesh.anchor = anchor;
    mesh.color = shadow ? Color(0, 0, 0, 0.6f) : color;
    mesh.SetSortingLayer("Front");
    mesh.sortingOrder = shadow ? 0 : 1;
  }
}

void AddTexts(engine::Scene& scene) {
  AddText(scene, "引擎演示 Engine demo", {0, 2.45f}, 0.42f, Color::White(),
          engine::TextAnchor::MiddleCenter);
  AddText(scene, "精灵 · 动画 · 粒子 · 物理\nSprites, animation, particles, physics",
          {-5.1f, 1.95f}, 0.2f, Color::FromBytes(255, 236, 150), engine::TextAnchor::UpperLeft);
  AddText(scene, "传感器 sensors", {0, kSensorRow + 0.75f}, 0.18f, Color::White(),
          engine::TextAnchor::LowerCenter);
}

// The hero's run from its sheet; without the sheet, a clip of coloured squares.
engine::AnimationClip RunClip(DemoArt& art) {
  // A missing sheet and a sheet without this clip both end in the squares below.
  if (const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Sprites/hero_small")) {
    if (const engine::ClipData* data = sheet->FindClip("chay")) {
      engine::AnimationClip clip{data->name, {}, data->fps, true};
      for (int index : data->frames) clip.frames.push_back(sheet->sprite(index));
      return clip;
    }
  }
  // The name must match the one AddHero plays.
  engine::AnimationClip clip{"chay", {}, 8, true};
  for (uint32_t rgba : {0xE04030FFu, 0xF0A030FFu, 0x40A0E0FFu, 0x60C060FFu}) {
    auto sprite = MakeSprite(engine::Texture::Solid(16, 16, rgba));
    // Replaces MakeSprite's scale and centre: 16 pixels at 32 per unit are half a unit, one unit
    // at the hero's scale of 2, and the pivot at the bottom edge stands the square on the ground.
    sprite->pixelsPerUnit = 32;
    sprite->pivot = {0.5f, 0};
    // The clip holds only raw pointers, so the frames are stored in the art before the local
    // pointer goes.
    art.fallbackFrames.push_back(sprite);
    clip.frames.push_back(sprite.get());
  }
  return clip;
}

void AddHero(engine::Scene& scene, DemoArt& art) {
  GameObject& hero = MakeObject(scene, "Hero", {kHeroLeft, kGroundTop, 0});
  hero.transform().SetLocalScale({kHeroScale, kHeroScale, 1});
  auto& animator = hero.AddComponent<engine::SpriteAnimator>();
  animator.AddClip(RunClip(art));
  animator.Play("chay");
  animator.SetSortingOrder(10);
  hero.AddComponent<Patrol>(kHeroLeft, kHeroRight, kHeroSpeed);
}

void AddFountain(engine::Scene& scene) {
  auto& fountain =
      MakeObject(scene, "Fountain", {4.5f, kGroundTop, 0}).AddComponent<engine::ParticleSystem>();
  fountain.SetMaxParticles(200);
  fountain.duration = 1.2f;
  fountain.burstCount = 60;
  fountain.rate = 25;
  fountain.lifetime = 1.4f;
  fountain.startSpeed = 3.6f;
  fountain.spread = 50;
  fountain.gravity = {0, -6};
  fountain.startSize = 0.13f;
  fountain.startColor = Color::FromBytes(255, 240, 120);
  fountain.endColor = Color::FromBytes(255, 60, 30, 0);
  fountain.sortingOrder = 6;
}

void AddGround(engine::Scene& scene) {
  GameObject& ground = MakeObject(scene, "Ground", {0, 0, 0});
  ground.SetLayer(kGroundLayer);
  auto& collider = ground.AddComponent<engine::PolygonCollider>();
  // The points come first: pieces() gives the convex parts made from them, and the fill keeps its
  // own copy, which does not follow a later change of the outline.
  collider.SetPoints(kGroundOutline);
  auto& fill = ground.AddComponent<PolygonFill>();
  fill.pieces = collider.pieces();
  fill.color = Color::FromBytes(86, 150, 60);
  fill.sortingOrder = 2;
}

void AddSensors(engine::Scene& scene, const DemoArt& art, engine::PhysicsWorld& physics) {
  int sensorLayer = engine::Layers::NameToLayer("Sensor");
  // A layer already defined under this name is reused; otherwise slot 8 is claimed for it.
  if (sensorLayer < 0) {
    sensorLayer = 8;
    engine::Layers::Define(sensorLayer, "Sensor");
  }
  // Falling bodies pass the sensors unseen: only the sweeper is sensed.
  physics.SetLayerCollision(sensorLayer, kBoxLayer, false);
  const char* names[] = {"Sensor A", "Sensor B", "Sensor C"};
  for (int i = 0; i < 3; ++i) {
    GameObject& sensor = MakeObject(scene, names[i], {(i - 1) * 3.0f, kSensorRow, 0});
    sensor.SetLayer(sensorLayer);
    sensor.transform().SetLocalScale({kSensorSize, kSensorSize, 1});
    sensor.AddComponent<engine::BoxCollider>().SetTrigger(true);
    auto& renderer = sensor.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = art.square.get();
    renderer.color = kSensorDim;
    renderer.sortingOrder = 4;
    sensor.AddComponent<SensorLamp>();
  }
  GameObject& sweeper = MakeObject(scene, "Sweeper", {-kSweeperReach, kSensorRow, 0});
  // Sharing the sensors' layer also keeps the falling bodies from touching the sweeper, through
  // the one rule set above.
  sweeper.SetLayer(sensorLayer);
  sweeper.transform().SetLocalScale({kSweeperSize, kSweeperSize, 1});
  sweeper.AddComponent<engine::Rigidbody>().SetKinematic(true);
  sweeper.AddComponent<engine::BoxCollider>().SetTrigger(true);
  auto& renderer = sweeper.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = art.square.get();
  renderer.color = Color(1, 1, 1, 0.9f);
  renderer.sortingOrder = 5;
  sweeper.AddComponent<Sweeper>();
}

GameObject& AddUiElement(engine::Scene& scene, const char* name, GameObject& parent) {
  GameObject& object = scene.CreateObject(name, &parent.transform());
  object.AddComponent<engine::UiRect>();
  return object;
}

// A button in the bottom-right corner that counts its clicks on its label and in its colour.
void AddButton(engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.SetLayer(kUILayer);
  canvas.AddComponent<engine::Canvas>();

  GameObject& button = AddUiElement(scene, "Button", canvas);
  auto& rect = *button.GetComponent<engine::UiRect>();
  // Anchor and pivot name the same corner, so the offset of -24, 24 is the gap between the
  // button's corner and the canvas's.
  rect.SetAnchor({1, 0});
  rect.pivot = {1, 0};
  rect.anchoredPosition = {-24, 24};
  rect.sizeDelta = {300, 76};
  auto& image = button.AddComponent<engine::UiImage>();
  const engine::SpriteSheet* ui = engine::SpriteSheets::Load("UI/ui");
  if (const engine::Sprite* panel = ui ? ui->FindSprite("panel") : nullptr) {
    image.sprite = panel;
    image.sliced = true;
    image.borders = {24, 24, 24, 24};
  } else {
    image.color = Color::FromBytes(240, 240, 240);
  }

  GameObject& label = AddUiElement(scene, "Label", button);
  label.GetComponent<engine::UiRect>()->Stretch(8);
  auto& text = label.AddComponent<engine::UiText>();
  text.text = "点我 Click me";
  text.fontSize = 26;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.color = Color::FromBytes(40, 40, 60);

  // The count lives on the heap, so copies of the listener share one number. The label and image
  // are captured by reference and must exist as long as clicks can arrive.
  auto clicks = std::make_shared<int>(0);
  button.AddComponent<engine::UiButton>().onClick.AddListener([clicks, &text, &image] {
    ++*clicks;
    text.text = "点了 " + std::to_string(*clicks) + " 次 Clicked " + std::to_string(*clicks);
    // The first click takes the second colour, and the fourth comes back to white.
    image.color = kButtonColors[static_cast<size_t>(*clicks) % std::size(kButtonColors)];
    engine::Log::Info("Button clicked (" + std::to_string(*clicks) + ")");
  });
}

}  // namespace

void BuildEngineDemo(DemoContext& context) {
  engine::Scene& scene = context.scene;
  // Bodies and colliders join the world of their scene when enabled: the world comes first.
  auto physics = std::make_unique<engine::PhysicsWorld>(scene);
  // Taken before the pointer is moved into the list; the world itself stays where it is, so the
  // reference remains good for AddSensors.
  engine::PhysicsWorld& world = *physics;
  context.systems.push_back(std::move(physics));
  // After the input system (the program adds it first): pointers reach the buttons.
  auto ui = std::make_unique<engine::UiSystem>(scene, &context.render);
  scene.AddSystem(*ui);
  context.systems.push_back(std::move(ui));
  // From back to front; AddBackground and AddText refer to these layers by name.
  engine::SortingLayers::SetOrder({"Background", "Default", "Front"});

  // Made before the parts below, which take pointers to its sprites while they are being built.
  auto& art = MakeObject(scene, "Demo art", {}).AddComponent<DemoArt>();
  art.square = MakeSprite(engine::Texture::Solid(4, 4, 0xFFFFFFFF));
  art.disc = MakeDisc();

  AddCamera(scene);
  AddBackground(scene, art);
  AddTexts(scene);
  AddGround(scene);
  AddHero(scene, art);
  AddFountain(scene);
  AddSensors(scene, art, world);
  MakeObject(scene, "Rain", {}).AddComponent<BodyRain>(art);
  AddButton(scene);
}

}  // namespace app
