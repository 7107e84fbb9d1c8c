#include "monsters/Monster6.h"

#include "engine/core/Transform.h"

void Monster6::SetPosition() {
  placedPosition = transform().localPosition();
}
