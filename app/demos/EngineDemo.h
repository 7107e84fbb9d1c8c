#pragma once

#include "app/demos/Demos.h"

namespace app {

/// `--demo engine`: the engine's pieces in one scene. A camera over a scrolling background,
/// Chinese and English world text, the hero running (its "chay" clip) back and forth, a
/// particle fountain, boxes and circles falling onto a concave ground, and a kinematic sensor
/// sweeping over three static sensors that light up and log on enter and exit, and a button
/// that counts its clicks on its label and in its colour.
void BuildEngineDemo(DemoContext& context);

}  // namespace app
