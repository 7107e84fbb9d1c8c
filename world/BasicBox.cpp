/*
 * Carries out a strike on a block from below and offers subclasses the steps for spending, hiding
 * and releasing content. PlayerHitBox picks a bump or a break; both are tween chains whose
 * callbacks look for a coin or monster above when the rise ends. InitBox must run after placement,
 * because a bump returns to the height it records. The hero, map, score hub and sound are fetched
 * through WorldLinks at each use, and a missing one skips its part.
 */
#include "world/BasicBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/ManagerController.h"
#include "game/Tags.h"
#include "level/GameMap.h"
#include "level/LevelCodes.h"
#include "monsters/MonsterBase.h"
#include "player/PlayerController.h"
#include "ui/SoundController.h"
#include "world/Coin.h"
#include "world/WorldLinks.h"

using engine::Tween2;
using engine::Vec2;

namespace {

// The bump: up 0.3 in 0.1 s, down to just under the rest in 0.1 s, settle in 0.04 s.
constexpr float kBumpHeight = 0.3f;
constexpr float kRiseSeconds = 0.1f;
constexpr float kFallSeconds = 0.1f;
constexpr float kUndershoot = 0.01f;
constexpr float kSettleSeconds = 0.04f;
// The moving block draws over its neighbours.
constexpr int kRestSortingOrder = 0;
constexpr int kBumpSortingOrder = 1;
// The object name the level builders give to breakable bricks.
constexpr const char* kBreakableName = "5";
constexpr int kBreakPoints = 20;
// Things standing on the block: one classic tile up from its centre.
constexpr float kAboveReach = LevelCodes::kClassicTileSize;
// The ground test of the hidden blocks: a short ray just inside the tile below.
constexpr float kBelowProbeDepth = 0.5f;
constexpr float kBelowProbeLength = 0.01f;

}  // namespace

void BasicBox::InitBox() {
  IsMoving = false;
  YPosition = transform().position().y;
}

void BasicBox::OnEnable() {
  IsActived = false;
}

void BasicBox::OnDisable() {
  Tween2::Kill(&transform());
}

// A strike during a bump is dropped, not queued. A big hero breaks only blocks named "5"; a small
// hero bumps those too, and blocks of other names bump for either.
void BasicBox::PlayerHitBox() {
  if (IsMoving) return;
  if (WorldLinks::HeroIsBig() && gameObject().name() == kBreakableName) {
    Break();
  } else {
    Bump();
  }
}

// Each stage starts in the completion of the one before, so the lock and the raised drawing order
// last for the whole 0.24 s. With its parent at the origin, a block resting at 2 goes to 2.3, then
// 1.99, then exactly 2.
void BasicBox::Bump() {
  IsMoving = true;
  SetSortingOrder(kBumpSortingOrder);
  engine::Transform& body = transform();
  Tween2::LocalMoveY(body, body.localPosition().y + kBumpHeight, kRiseSeconds).OnComplete([this] {
    // Checked at the top of the rise, so the ray starts from the raised centre and reaches 0.3
    // higher than it would at rest.
    CheckCoinAbove();
    Tween2::LocalMoveY(transform(), YPosition - kUndershoot, kFallSeconds).OnComplete([this] {
      Tween2::LocalMoveY(transform(), YPosition, kSettleSeconds).OnComplete([this] {
        SetSortingOrder(kRestSortingOrder);
        IsMoving = false;
      });
    });
  });
}

void BasicBox::Break() {
  // The lock is not taken: another block may bump while this one rises and breaks.
  engine::Transform& body = transform();
  Tween2::LocalMoveY(body, body.localPosition().y + kBumpHeight, kRiseSeconds).OnComplete([this] {
    CheckCoinAbove();
    if (SoundController* sound = WorldLinks::Sound()) sound->PlayerSound(sound->BrickBreak);
    if (ManagerController* hub = WorldLinks::Hub()) hub->AddScore(kBreakPoints);
    if (GameMap* map = WorldLinks::Map()) {
      map->CreateScoreText(PlanePosition(), std::to_string(kBreakPoints));
      map->CreateBrickBreakEffect(PlanePosition());
    }
    CheckCoinAbove();
    // Returned only after the score text and the break effect have taken their position from the
    // block.
    WorldLinks::ReturnToPool(gameObject());
    IsMoving = false;
  });
}

// The hero supplies the layers to look at, so without a hero nothing above is collected or killed.
void BasicBox::CheckCoinAbove() {
  PlayerController* hero = WorldLinks::Hero();
  if (!hero) return;
  // The ray starts inside the block's own collider: its layer never counts.
  uint32_t mask = hero->DetectMask & ~engine::Layers::Bit(gameObject().layer());
  // Dropping the block's layer from the mask also hides other objects on that layer: a mask of
  // 0110 with layer 1 becomes 0100.
  engine::RaycastHit hit = engine::Physics::Raycast(PlanePosition(), {0, 1}, kAboveReach, mask);
  if (!hit) return;
  engine::GameObject& found = hit.collider->gameObject();
  if (found.CompareTag(Tags::kCoin)) {
    // The tagged collider may sit on a child, so the coin or monster component is looked for up
    // through the parents.
    Coin* coin = found.GetComponentInParent<Coin>();
    if (!coin) return;
    if (ManagerController* hub = WorldLinks::Hub()) hub->AddCoin(1);
    coin->PlayerHitCoin();
  } else if (found.CompareTag(Tags::kMonster)) {
    if (MonsterBase* monster = found.GetComponentInParent<MonsterBase>()) {
      monster->KillMonsterMode2();
    }
  }
}

// The flag is set even when there is no renderer or map; only the sprite change depends on them.
void BasicBox::Spend() {
  IsActived = true;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    if (GameMap* map = WorldLinks::Map()) renderer->sprite = map->ImgBoxActived;
  }
}

// Undoes both halves of Conceal, making the collider solid and the renderer visible, after marking
// the block spent.
void BasicBox::Reveal() {
  Spend();
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetTrigger(false);
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
}

// IsActived is left alone, so a hidden block does not count as spent.
void BasicBox::Conceal() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetTrigger(true);
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
}

void BasicBox::ReleasePowerUp() {
  GameMap* map = WorldLinks::Map();
  if (!map) return;
  // The hero's size is read at the moment of release, so growing or shrinking before then changes
  // the item.
  if (WorldLinks::HeroIsBig()) {
    map->CreateFireItem(PlanePosition());
  } else {
    map->CreateMushroom(PlanePosition());
  }
}

void BasicBox::ReleaseExtraLife() {
  if (GameMap* map = WorldLinks::Map()) map->CreateMushroomLive(PlanePosition());
}

// Answers false without a hero, whose BoxMask says which layers count as blocks.
bool BasicBox::HasBlockBelow() const {
  PlayerController* hero = WorldLinks::Hero();
  if (!hero) return false;
  // For a centre at height 2 the ray runs from 1.5 down to 1.49, so it meets only what lies
  // directly beneath.
  Vec2 probe = PlanePosition() - Vec2{0, kBelowProbeDepth};
  return static_cast<bool>(
      engine::Physics::Raycast(probe, {0, -1}, kBelowProbeLength, hero->BoxMask));
}

Vec2 BasicBox::PlanePosition() const {
  return WorldLinks::PlaneOf(transform());
}

void BasicBox::SetSortingOrder(int order) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = order;
}
