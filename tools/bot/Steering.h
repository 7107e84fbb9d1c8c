#pragma once

namespace bot {

/// How the bot steers the hero left and right: holding right, holding nothing, holding left.
enum class Steering { Right, Coast, Left };

}  // namespace bot
