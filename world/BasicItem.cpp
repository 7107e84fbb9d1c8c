/*
 * Stores the object's local position at initialisation as its resting position.
 */
#include "world/BasicItem.h"

#include "engine/core/Transform.h"

void BasicItem::InitBox() {
  restingPosition = transform().localPosition();
}
