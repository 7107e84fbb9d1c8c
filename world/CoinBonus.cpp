/*
 * Flies a popped coin in two chained stages: Init places it and starts the rise, and each stage's
 * completion starts the next step, ending in the pool. OnDisable kills the tweens on both the
 * transform and the picture, so neither stage runs on after the coin is disabled.
 */
#include "world/CoinBonus.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "world/WorldLinks.h"

using engine::Tween;

namespace {

// The flight starts half a tile above the block's centre, on the block's top edge.
constexpr float kStartAbove = 0.28f;
constexpr float kRiseHeight = 1.0f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kDropToHeight = 0.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void CoinBonus::Awake() {
  render_ = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void CoinBonus::OnDisable() {
  Tween::Kill(&transform());
  if (render_) Tween::Kill(render_);
}

void CoinBonus::Init(engine::Vec2 position) {
  _position = {position.x, position.y + kStartAbove};
  transform().SetPosition({_position, transform().position().z});
  // The last flight faded the alpha to 0, so a reused coin needs its colour back.
  if (render_) render_->color = engine::Color::White();
  Tween::MoveY(transform(), _position.y + kRiseHeight, kRiseSeconds).OnComplete([this] {
    FadeAndDrop();
  });
}

void CoinBonus::FadeAndDrop() {
  if (engine::SpriteRenderer* render = render_) {
    Tween::Float([render] { return render->color.a; }, [render](float a) { render->color.a = a; },
                 0.0f, kFadeSeconds, &gameObject(), render);
  }
  // Both heights count from _position: the coin climbs to 1.0 above it, then falls back to 0.5
  // above it.
  Tween::MoveY(transform(), _position.y + kDropToHeight, kFadeSeconds).OnComplete([this] {
    WorldLinks::ReturnToPool(gameObject());
  });
}
