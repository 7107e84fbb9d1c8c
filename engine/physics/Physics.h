#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Queries over the physics world of the current scene (nothing hits when there is none).
///
/// - Masks are bit masks of layers (`Layers::Bit`, `Layers::GetMask`); a collider is seen when
///   its object's layer is in the mask. Triggers are seen too. Disabled colliders and those of
///   inactive objects never are.
/// - Transforms moved by code are pushed into the world first, so a teleported object is
///   where its transform says.
/// - Directions need not be unit length. Distances are in world units; an infinite distance
///   means kMaxQueryDistance. A zero direction or zero distance turns a cast into a test at
///   its start.
/// - A shape that already contains the ray's origin (or overlaps the cast shape at its start)
///   is hit at distance 0, with point = the start and normal = −direction.
/// - Touching counts as overlapping for box and circle tests: Box2D keeps a skin of 0.01
///   units around polygons.
/// - "All" variants clear the caller's vector and fill it: every collider once (its nearest
///   hit), casts sorted by distance, overlaps by creation order. Reuse one vector and a query
///   allocates nothing. They return the count.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// The nearest collider along the ray.
  static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                            uint32_t mask = Layers::kAll);
  static int RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t mask,
                        std::vector<RaycastHit>& results);

  /// A box of full `size`, turned by `angleDegrees`, swept from `centre` along `direction`.
  static RaycastHit BoxCast(Vec2 centre, Vec2 size, float angleDegrees, Vec2 direction,
                            float distance = kInfinity, uint32_t mask = Layers::kAll);
  static int BoxCastAll(Vec2 centre, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                        uint32_t mask, std::vector<RaycastHit>& results);

  /// A circle swept from `centre` along `direction`.
  static RaycastHit CircleCast(Vec2 centre, float radius, Vec2 direction,
                               float distance = kInfinity, uint32_t mask = Layers::kAll);
  static int CircleCastAll(Vec2 centre, float radius, Vec2 direction, float distance, uint32_t mask,
                           std::vector<RaycastHit>& results);

  /// A collider containing the point (edges count), or null; the first found.
  static Collider* OverlapPoint(Vec2 point, uint32_t mask = Layers::kAll);
  static int OverlapPointAll(Vec2 point, uint32_t mask, std::vector<Collider*>& results);
  /// A collider overlapping the box (full `size`, turned by `angleDegrees`), or null.
  static Collider* OverlapBox(Vec2 centre, Vec2 size, float angleDegrees,
                              uint32_t mask = Layers::kAll);
  static int OverlapBoxAll(Vec2 centre, Vec2 size, float angleDegrees, uint32_t mask,
                           std::vector<Collider*>& results);
  /// A collider overlapping the circle, or null.
  static Collider* OverlapCircle(Vec2 centre, float radius, uint32_t mask = Layers::kAll);
  static int OverlapCircleAll(Vec2 centre, float radius, uint32_t mask,
                              std::vector<Collider*>& results);
};

}  // namespace engine
