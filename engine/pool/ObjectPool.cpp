#include "engine/pool/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/pool/Templates.h"

namespace engine {

PooledObject::PooledObject(ObjectPool& pool, std::string templateName)
    : pool_(pool), templateName_(std::move(templateName)) {
  SetCallbacks(0);
}

ObjectPool::ObjectPool(Scene& scene) : scene_(scene), root_(&scene.CreateObject("Pool")) {
  root_->SetActive(false);
  current_ = this;
}

ObjectPool::~ObjectPool() {
  if (current_ == this) current_ = nullptr;
}

Transform& ObjectPool::root() const {
  return root_->transform();
}

ObjectPool::Shelf& ObjectPool::ShelfFor(std::string_view templateName) {
  auto it = shelves_.find(templateName);
  if (it == shelves_.end()) {
    Shelf shelf;
    shelf.root = &scene_.CreateObject(std::string(templateName), &root_->transform());
    it = shelves_.emplace(std::string(templateName), shelf).first;
  }
  return it->second;
}

GameObject* ObjectPool::Build(std::string_view templateName, Shelf& shelf) {
  GameObject* object = Templates::Instantiate(scene_, templateName);
  if (!object) return nullptr;
  object->AddComponent<PooledObject>(*this, std::string(templateName));
  object->transform().SetParent(&shelf.root->transform(), false);
  return object;
}

void ObjectPool::CreatePool(std::string_view templateName, int count) {
  Shelf& shelf = ShelfFor(templateName);
  shelf.parked.reserve(shelf.parked.size() + static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    GameObject* object = Build(templateName, shelf);
    if (!object) return;
    shelf.parked.push_back(object);
  }
}

GameObject* ObjectPool::Spawn(std::string_view templateName, Transform* parent,
                              std::optional<Vec3> localPosition) {
  Shelf& shelf = ShelfFor(templateName);
  GameObject* object = nullptr;
  if (!shelf.parked.empty()) {
    object = shelf.parked.back();
    shelf.parked.pop_back();
  } else {
    object = Build(templateName, shelf);
    if (!object) return nullptr;
  }
  object->SetActive(false);
  Transform& t = object->transform();
  t.SetParent(parent, false);
  if (localPosition) t.SetLocalPosition(*localPosition);
  const Vec3& euler = t.localEulerAngles();
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) t.SetLocalEulerAngles({});
  object->GetComponent<PooledObject>()->spawned_ = true;
  ++shelf.spawned;
  object->SetActive(true);
  return object;
}

void ObjectPool::Recycle(GameObject& object) {
  auto* marker = object.GetComponent<PooledObject>();
  if (!marker) {
    Log::Warning("Recycle: '" + object.name() + "' does not come from a pool; deactivated.");
    object.SetActive(false);
    return;
  }
  if (!marker->spawned_) return;
  marker->spawned_ = false;
  Shelf& shelf = marker->pool_.ShelfFor(marker->templateName_);
  --shelf.spawned;
  object.SetActive(false);
  object.transform().SetParent(&shelf.root->transform(), false);
  shelf.parked.push_back(&object);
}

size_t ObjectPool::parkedCount(std::string_view templateName) const {
  auto it = shelves_.find(templateName);
  return it == shelves_.end() ? 0 : it->second.parked.size();
}

size_t ObjectPool::spawnedCount(std::string_view templateName) const {
  auto it = shelves_.find(templateName);
  return it == shelves_.end() ? 0 : it->second.spawned;
}

}  // namespace engine
