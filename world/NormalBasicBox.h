#pragma once

#include "world/BasicBox.h"

/// A plain block or brick: it bumps on every strike, and a brick named "5" breaks under a big
/// hero. Everything is the base strike.
class NormalBasicBox : public BasicBox {};
