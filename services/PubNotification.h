#pragma once

#include "engine/core/Component.h"

/// The publisher's notification hook: nothing to do on this platform or any other yet.
class PubNotification : public engine::Component {
 public:
  PubNotification() { SetCallbacks(0); }
};
