#pragma once

#include "engine/core/Component.h"

/// A switch on a menu element: the element stays shown only when the store's
/// "ActiveModernMap" reads exactly "1".
class ActiveMode : public engine::Component {
 public:
  ActiveMode() { SetCallbacks(0); }
  void Start() override;
};
