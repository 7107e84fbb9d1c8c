#include "level/AutoRemove.h"

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"

namespace {
constexpr const char* kRemoveObject = "RemoveObject";
}  // namespace

AutoRemove::AutoRemove() {
  SetCallbacks(0);
  RegisterInvokable(kRemoveObject, [this] { RemoveObject(); });
}

void AutoRemove::OnEnable() {
  // A call left from an earlier spawn (the object was recycled early) must not cut this one short.
  CancelInvoke(kRemoveObject);
  Invoke(kRemoveObject, DelayTime);
}

void AutoRemove::RemoveObject() {
  if (engine::ObjectPool* pool = engine::ObjectPool::Current()) pool->Recycle(gameObject());
}
