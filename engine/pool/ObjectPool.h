#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class ObjectPool;
class PooledObject;

/// One template's instances in a pool.
struct PoolShelf {
  std::string templateName;
  /// The parent of this template's parked instances (under the pool's root).
  GameObject* root = nullptr;
  std::vector<PooledObject*> parked;
  size_t spawned = 0;
};

/// Marks an instance as belonging to a pool, so recycling finds its pool and shelf at once.
class PooledObject final : public Component {
 public:
  PooledObject(ObjectPool& pool, PoolShelf& shelf);
  const std::string& templateName() const { return shelf_.templateName; }
  ObjectPool& pool() const { return pool_; }
  bool spawned() const { return spawned_; }

 private:
  friend class ObjectPool;
  ObjectPool& pool_;
  PoolShelf& shelf_;
  bool spawned_ = false;
};

/// Pools of template instances. Spawning takes a parked instance (building one when none is
/// left), sets its parent, local position and identity rotation, then activates it, so its
/// OnEnable sees its place. Recycling deactivates it and parks it under the pool; recycling a
/// parked object does nothing. After warm-up neither allocates. Each template's instances are
/// parked under a shelf object of their own, the one taken next last, so both cost the same
/// however many objects are parked.
class ObjectPool {
 public:
  explicit ObjectPool(Scene& scene);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool();

  /// The pool created last.
  static ObjectPool* Current() { return current_; }

  /// Parks `count` more inactive instances of the template.
  void CreatePool(std::string_view templateName, int count);
  /// nullptr only for an unknown template.
  GameObject* Spawn(std::string_view templateName, Transform* parent = nullptr,
                    std::optional<Vec3> localPosition = std::nullopt);
  void Recycle(GameObject& object);

  size_t parkedCount(std::string_view templateName) const;
  size_t spawnedCount(std::string_view templateName) const;
  /// The parent of the shelves of parked instances (inactive).
  Transform& root() const;

 private:
  PoolShelf& ShelfFor(std::string_view templateName);
  PoolShelf& FindOrMakeShelf(std::string_view templateName);
  PooledObject* Build(PoolShelf& shelf);

  static inline ObjectPool* current_ = nullptr;
  Scene& scene_;
  GameObject* root_;
  // A map: its nodes never move, so the instances' references to their shelves stay valid.
  std::map<std::string, PoolShelf, std::less<>> shelves_;
  PoolShelf* lastShelf_ = nullptr;
};

}  // namespace engine
