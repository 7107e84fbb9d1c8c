#include "services/API.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void API::Awake() {
  if (api && api != this) {
    gameObject().scene().Destroy(gameObject());
    return;
  }
  // Our scene is never unloaded, so surviving scene loads asks nothing more of it.
  api = this;
}

void API::Start() {
  if (api == this) QuangCao();
}

void API::OnDestroy() {
  if (api == this) api = nullptr;
}

void API::QuangCao() {
  gameObject().AddComponent<SocialInitializer>();
}
