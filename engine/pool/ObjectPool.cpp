/*
 * Spawns and recycles template instances by moving them between a shelf's parked list and the live
 * scene. CreatePool and Spawn find the shelf by template name and build through Templates when
 * they need a new instance. The PooledObject marker added at build time refers back to its shelf,
 * so Recycle needs no name. Spawn and Recycle change the marker's flag and the shelf's count
 * together, which keeps the two in step.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/pool/Templates.h"

namespace engine {

PooledObject::PooledObject(ObjectPool& pool, PoolShelf& shelf) : pool_(pool), shelf_(shelf) {
  SetCallbacks(0);
}

ObjectPool::ObjectPool(Scene& scene) : scene_(scene), root_(&scene.CreateObject("Pool")) {
  root_->SetActive(false);
  current_ = this;
}

ObjectPool::~ObjectPool() {
  // A pool created later may have taken over current_, so only the pool it still points to clears
  // it.
  if (current_ == this) current_ = nullptr;
}

Transform& ObjectPool::root() const {
  return root_->transform();
}

PoolShelf& ObjectPool::ShelfFor(std::string_view templateName) {
  // Builders spawn runs of one template (a level's tiles): the last shelf first.
  if (lastShelf_ && lastShelf_->templateName == templateName) return *lastShelf_;
  lastShelf_ = &FindOrMakeShelf(templateName);
  return *lastShelf_;
}

PoolShelf& ObjectPool::FindOrMakeShelf(std::string_view templateName) {
  auto it = shelves_.find(templateName);
  if (it == shelves_.end()) {
    PoolShelf shelf;
    shelf.templateName = std::string(templateName);
    shelf.root = &scene_.CreateObject(shelf.templateName, &root_->transform());
    it = shelves_.emplace(std::string(templateName), std::move(shelf)).first;
  }
  return it->second;
}

PooledObject* ObjectPool::Build(PoolShelf& shelf) {
  GameObject* object = Templates::Instantiate(scene_, shelf.templateName);
  if (!object) return nullptr;
  auto& marker = object->AddComponent<PooledObject>(*this, shelf);
  object->transform().SetParent(&shelf.root->transform(), false);
  return &marker;
}

void ObjectPool::CreatePool(std::string_view templateName, int count) {
  PoolShelf& shelf = ShelfFor(templateName);
  // A negative count becomes 0 before the cast, since -1 as size_t would ask for an enormous
  // reservation.
  shelf.parked.reserve(shelf.parked.size() + static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    PooledObject* marker = Build(shelf);
    // An unknown template fails the same way each time, so the loop stops after one warning.
    if (!marker) return;
    shelf.parked.push_back(marker);
  }
}

GameObject* ObjectPool::Spawn(std::string_view templateName, Transform* parent,
                              std::optional<Vec3> localPosition) {
  PoolShelf& shelf = ShelfFor(templateName);
  PooledObject* marker = nullptr;
  if (!shelf.parked.empty()) {
    // Takes the instance parked last, which leaves the order of the others alone and shifts no
    // elements.
    marker = shelf.parked.back();
    shelf.parked.pop_back();
  } else {
    marker = Build(shelf);
    if (!marker) return nullptr;
  }
  GameObject* object = &marker->gameObject();
  // Keeps the object inactive while its place changes, even if something activated it while
  // parked, so that the activation below comes after parent, position and rotation are set.
  object->SetActive(false);
  Transform& t = object->transform();
  t.SetParent(parent, false);
  if (localPosition) t.SetLocalPosition(*localPosition);
  const Vec3& euler = t.localEulerAngles();
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) t.SetLocalEulerAngles({});
  // Set before activation, so an OnEnable that recycles its own object passes Recycle's check
  // instead of being ignored.
  marker->spawned_ = true;
  ++shelf.spawned;
  object->SetActive(true);
  return object;
}

namespace {
// The marker is added after the template's own components: looked for from the back, it is
// the first one tried. A destroyed object has none (its components went with it).
PooledObject* MarkerOf(const GameObject& object) {
  if (object.destroyed()) return nullptr;
  const auto& components = object.components();
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    Component& component = **it;
    // PooledObject is final, so an exact type match misses no subclass and makes the cast valid.
    if (typeid(component) == typeid(PooledObject)) return static_cast<PooledObject*>(&component);
  }
  return nullptr;
}
}  // namespace

void ObjectPool::Recycle(GameObject& object) {
  PooledObject* marker = MarkerOf(object);
  if (!marker) {
    Log::Warning("Recycle: '" + object.name() + "' does not come from a pool; deactivated.");
    object.SetActive(false);
    return;
  }
  // A second recycle stops here. Otherwise the marker would be parked twice and two Spawn calls
  // would hand out the same object.
  if (!marker->spawned_) return;
  marker->spawned_ = false;
  PoolShelf& shelf = marker->shelf_;
  --shelf.spawned;
  object.SetActive(false);
  object.transform().SetParent(&shelf.root->transform(), false);
  // Parked last, so a Spawn called while the object is being deactivated cannot take it halfway
  // through.
  shelf.parked.push_back(marker);
}

size_t ObjectPool::parkedCount(std::string_view templateName) const {
  auto it = shelves_.find(templateName);
  // Looks the name up without ShelfFor, so asking about an unknown template returns 0 and creates
  // no shelf.
  return it == shelves_.end() ? 0 : it->second.parked.size();
}

size_t ObjectPool::spawnedCount(std::string_view templateName) const {
  auto it = shelves_.find(templateName);
  return it == shelves_.end() ? 0 : it->second.spawned;
}

}  // namespace engine
