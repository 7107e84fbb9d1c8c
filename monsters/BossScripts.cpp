#include "monsters/BossScripts.h"

#include "engine/core/GameObject.h"

void BossScripts::Awake() {
  Instance = this;
  if (!TransformMonster) TransformMonster = &transform();
}

void BossScripts::Init() {
  SetEnabled(true);
  gameObject().SetActive(true);
}
