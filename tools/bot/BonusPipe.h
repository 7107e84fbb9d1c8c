#pragma once

#include <vector>

namespace engine {
class Collider;
}
class PlayerController;

namespace bot {

/// The hero stands in the mouth of a Modern bonus pipe he can go down: an "enter" or "exit"
/// pipe whose level has its way out. `overlaps` is the caller's list, kept between calls.
bool OverBonusPipe(const PlayerController& hero, std::vector<engine::Collider*>& overlaps);

}  // namespace bot
