#pragma once

/// Facts of the game camera that the scene, the hub, the hero's sequences and the level
/// builders share.
namespace GameCamera {

/// The camera's depth: it sits in front of everything it draws (the world is at z = 0 and
/// above); whoever moves the camera keeps it there.
inline constexpr float kDepth = -10.0f;

}  // namespace GameCamera
