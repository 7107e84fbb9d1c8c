#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {

/// Layers the scenarios put their bodies on (any numbers would do; the game's are its own).
inline constexpr int kGroundLayer = 1;
inline constexpr int kBoxLayer = 2;
inline constexpr int kCoinLayer = 3;
inline constexpr int kMonsterLayer = 4;

/// One contact hook as a component received it.
struct HookEvent {
  enum Kind { kEnter, kExit, kCollision };
  Kind kind;
  std::string other;  // name of the other collider's object
  Collision collision{};
};

/// Records every contact hook its object receives; optional reactions run inside the hook.
class HookRecorder : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    events.push_back({HookEvent::kEnter, other.gameObject().name()});
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    events.push_back({HookEvent::kExit, other.gameObject().name()});
  }
  void OnCollisionEnter(const Collision& collision) override {
    events.push_back({HookEvent::kCollision, collision.collider->gameObject().name(), collision});
  }
  int Count(HookEvent::Kind kind, const std::string& other = {}) const {
    int n = 0;
    for (const HookEvent& e : events) n += e.kind == kind && (other.empty() || e.other == other);
    return n;
  }
  /// The events as text, e.g. "enter:Coin exit:Coin".
  std::string Trace() const {
    std::string out;
    for (const HookEvent& e : events) {
      if (!out.empty()) out += ' ';
      out += e.kind == HookEvent::kEnter ? "enter:" : e.kind == HookEvent::kExit ? "exit:" : "hit:";
      out += e.other;
    }
    return out;
  }

  std::vector<HookEvent> events;
  std::function<void(Collider&)> onEnter;
};

enum class BodyKind { kStatic, kKinematic, kDynamic };

/// A scene with its physics world and helpers to build objects in it.
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameObject& MakeBox(const std::string& name, Vec2 position, Vec2 size,
                      BodyKind kind = BodyKind::kStatic, bool trigger = false, int layer = 0) {
    GameObject& object = scene.CreateObject(name);
    object.SetLayer(layer);
    object.transform().SetPosition({position.x, position.y, 0});
    if (kind != BodyKind::kStatic) AddBody(object, kind);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return object;
  }

  Rigidbody& AddBody(GameObject& object, BodyKind kind) {
    auto& body = object.AddComponent<Rigidbody>();
    body.SetKinematic(kind == BodyKind::kKinematic);
    return body;
  }

  HookRecorder& Record(GameObject& object) { return object.AddComponent<HookRecorder>(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(kFrame);
  }
  /// Frames enough for `seconds` of fixed steps.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  Scene scene;
  PhysicsWorld world{scene};
};

inline std::string NameOf(const Collider* collider) {
  return collider ? collider->gameObject().name() : std::string("-");
}

}  // namespace engine::test
