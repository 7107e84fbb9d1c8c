/*
 * Drives a walker through three states held in two flags: walking (both clear), curled (`_stand`)
 * and kicked (`_isRotate` without `_stand`). KillMonsterMode1 moves between them, and Update reads
 * them to choose the speed and whether to spin and knock others off before walking.
 */
#include "monsters/Monster2.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameConfig.h"
#include "game/Tags.h"
#include "player/PlayerController.h"

namespace {
// A shell overlaps only a handful of colliders at once.
constexpr size_t kKnockHitCapacity = 16;
}  // namespace

Monster2::Monster2() {
  _knockHits.reserve(kKnockHitCapacity);
}

void Monster2::OnEnable() {
  ResetMonster();
  // Clears the flags and rotation a previous life may have left, so a reused shell does not start
  // curled or tilted.
  _isRotate = false;
  _stand = false;
  if (Child) Child->SetLocalEulerAngles({});
  if (_render) _render->flipX = true;
  _walkSpeed = GameConfig::Monster2Speed();
  _spinSpeed = GameConfig::Monster2SpeedRotate();
  Speed = _walkSpeed;
}

void Monster2::Update() {
  // Tested before `_isRotate`, because curling a spinning shell leaves that flag set; `_stand` has
  // to win for it to stop.
  if (_stand) return;
  if (_isRotate) {
    KnockOthers();
    Spin();
    Speed = _spinSpeed;
    // A kicked shell slides even if the activation zone never reached it.
    IsActive = true;
  } else {
    Speed = _walkSpeed;
  }
  if (IsLive && IsActive) Walk();
}

void Monster2::KnockOthers() {
  PlayerController* hero = PlayerController::Instance;
  if (!hero) return;
  engine::Physics::CircleCastAll(TransformMonster->position().xy(), kKnockRadius, {}, 1,
                                 hero->MonsterMask, _knockHits);
  // The shell's own body always overlaps its circle; the first collider that is not the
  // shell's decides.
  for (const engine::RaycastHit& hit : _knockHits) {
    engine::GameObject& other = hit.collider->gameObject();
    if (&other == &gameObject()) continue;
    // Another collider without the monster tag ends the search, so at most one monster is knocked
    // off per frame.
    if (!other.CompareTag(Tags::kMonster)) return;
    // Searching the parents too lets a tagged collider sit on a child of the object that holds the
    // monster component.
    if (auto* monster = other.GetComponentInParent<MonsterBase>()) monster->KillMonsterMode2();
    return;
  }
}

void Monster2::Spin() {
  if (!Child) return;
  engine::Vec3 euler = Child->localEulerAngles();
  float turn = kSpinDegreesPerSecond * engine::Time::deltaTime();
  euler.z += IsFacingRight ? -turn : turn;
  Child->SetLocalEulerAngles(euler);
}

void Monster2::KillMonsterMode1() {
  if (!_stand) {
    _stand = true;
    CanAttack = false;
    if (MonsterAnimator) MonsterAnimator->Play("Curle");
    return;
  }
  CanAttack = true;
  _isRotate = true;
  _stand = false;
  PlayerController* hero = PlayerController::Instance;
  float heroX = hero && hero->PlayerTransform ? hero->PlayerTransform->position().x : 0;
  // Slides away from the hero: a shell at x 4 with him at 5 goes left, and equal x also goes left.
  // Without a hero, x 0 stands in for his place.
  IsMoveLeft = TransformMonster->position().x <= heroX;
}
