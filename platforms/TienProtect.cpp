#include "platforms/TienProtect.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "platforms/platformbase.h"
#include "player/PlayerController.h"
#include "ui/SoundController.h"

namespace {
constexpr engine::Vec2 kArrivalAboveHero{0, 4};
constexpr float kAboveHero = 1.0f;
constexpr float kBehindHero = 0.5f;
constexpr float kSwapSpeed = 3.0f;
constexpr float kSettleRate = 5.0f;
constexpr float kSettledWithin = 0.01f;
constexpr engine::Vec2 kExitTarget{20, 20};
constexpr float kExitSpeed = 5.0f;
// The hero's shimmer while the star lasts: a gold tint pulsing this many times a second.
constexpr float kShimmerPerSecond = 6.0f;
const engine::Color kShimmer = engine::Color::FromBytes(255, 220, 120);
}  // namespace

TienProtect::TienProtect() {
  SetCallbacks(kUpdate);
}

void TienProtect::Awake() {
  ClaimInstance();
}

void TienProtect::OnDestroy() {
  ReleaseInstance();
}

void TienProtect::OnEnable() {
  time = 0;
  if (!Player) return;
  SetPosition(Player->transform().position().xy() + kArrivalAboveHero);
}

void TienProtect::OnDisable() {
  ShimmerHero(false);
}

void TienProtect::Update() {
  if (!Player) return;
  engine::Vec2 hero = Player->transform().position().xy();
  if (time < kFollowSeconds) {
    Follow(hero, Player->PlayerAnimation && Player->PlayerAnimation->flipX());
    ShimmerHero(true);
  } else if (time <= kExitSeconds) {
    Leave(hero);
    ShimmerHero(false);
  } else {
    Exit();
    return;
  }
  time += engine::Time::deltaTime();
}

void TienProtect::Follow(engine::Vec2 hero, bool heroFacesLeft) {
  float dt = engine::Time::deltaTime();
  // Its place: above the hero, on the side he turns his back to.
  float side = heroFacesLeft ? kBehindHero : -kBehindHero;
  engine::Vec2 place{hero.x + side, hero.y + kAboveHero};
  engine::Vec2 at = transform().position().xy();
  bool inFront = heroFacesLeft ? at.x < place.x : at.x > place.x;
  if (inFront) {
    engine::Vec3 next = MoveTowards({at, 0}, {place, 0}, kSwapSpeed * dt);
    SetPosition(next.xy());
    bool settled = std::fabs(next.x - place.x) < kSettledWithin;
    // It faces the way it travels until it settles, then the way the hero looks.
    Face(settled ? heroFacesLeft : !heroFacesLeft);
  } else {
    float fraction = std::min(kSettleRate * dt, 1.0f);
    SetPosition(at + (place - at) * fraction);
    Face(heroFacesLeft);
  }
}

void TienProtect::Leave(engine::Vec2 hero) {
  engine::Vec2 at = transform().position().xy();
  engine::Vec3 next =
      MoveTowards({at, 0}, {hero + kExitTarget, 0}, kExitSpeed * engine::Time::deltaTime());
  SetPosition(next.xy());
  Face(false);
}

void TienProtect::Exit() {
  gameObject().SetActive(false);
  if (SoundController* sound = SoundController::Instance) sound->PlayerSound(sound->HitMushroom);
  for (const std::function<void()>& listener : OnTienExit) listener();
}

void TienProtect::Face(bool left) {
  transform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
}

void TienProtect::SetPosition(engine::Vec2 position) {
  transform().SetPosition({position.x, position.y, 0});
}

void TienProtect::ShimmerHero(bool on) {
  // While the scene is torn down the hero may be gone before the companion is disabled: only
  // the registered hero is touched.
  if (!Player || Player != PlayerController::Instance || !Player->PlayerAnimation) return;
  if (!on) {
    Player->PlayerAnimation->SetColor(engine::Color::White());
    return;
  }
  float pulse = 0.5f + 0.5f * std::sin(time * kShimmerPerSecond * 2 * 3.14159265f);
  engine::Color tint = engine::Color::Lerp(engine::Color::White(), kShimmer, pulse);
  Player->PlayerAnimation->SetColor(tint);
}
