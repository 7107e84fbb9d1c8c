/*
 * Pays on every accepted strike and lets a timer, started by the first one, decide when the block
 * is spent. OnEnable resets the flag and the time, so a reused block opens afresh.
 */
#include "world/HiddenCoinBox.h"

#include <string>

#include "engine/core/Time.h"
#include "game/ManagerController.h"
#include "level/GameMap.h"
#include "world/WorldLinks.h"

namespace {

constexpr int kPoints = 200;
constexpr float kScoreHeight = 0.3f;

}  // namespace

void HiddenCoinBox::OnEnable() {
  InitBox();
  _isOpen = false;
  _timeCount = 0;
  BasicBox::OnEnable();
}

void HiddenCoinBox::PlayerHitBox() {
  if (IsActived || IsMoving) return;
  if (!_isOpen) {
    _isOpen = true;
    _countTime = StartSequence(CountTime(), "CountTime");
  }
  // The test comes before the pay, so the spending strike still earns: one at 3.2 s spends the
  // block and pays its coin and 200 points.
  if (_timeCount >= kOpenSeconds) Spend();
  if (ManagerController* hub = WorldLinks::Hub()) {
    hub->AddCoin(1);
    hub->AddScore(kPoints);
  }
  if (GameMap* map = WorldLinks::Map()) {
    map->CreateScoreText(PlanePosition() + engine::Vec2{0, kScoreHeight}, std::to_string(kPoints));
    map->CreateCoinBonus(PlanePosition());
  }
  BasicBox::PlayerHitBox();
}

engine::Sequence HiddenCoinBox::CountTime() {
  for (;;) {
    co_await engine::WaitSeconds{engine::Time::deltaTime()};
    _timeCount += engine::Time::deltaTime();
  }
}
