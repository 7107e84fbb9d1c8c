#pragma once

#include <string>

#include "engine/core/Component.h"

/// Scene data only: a sorting order and sorting layer name that no game code reads.
class MySortingOrder : public engine::Component {
 public:
  MySortingOrder() { SetCallbacks(0); }

  int Order = 0;
  std::string OrderLayerName;
};
