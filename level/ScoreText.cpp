/*
 * Start sets the draw order; Init sets the text and starts the rise, which runs even without a
 * text mesh.
 */
#include "level/ScoreText.h"

#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"

ScoreText::ScoreText() {
  SetCallbacks(0);
}

void ScoreText::Start() {
  if (Score) Score->sortingOrder = kSortingOrder;
}

void ScoreText::Init(const std::string& score) {
  if (Score) Score->text = score;
  engine::Tween::MoveY(transform(), transform().position().y + kRise, kRiseSeconds);
}
