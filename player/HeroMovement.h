#pragma once

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

/// The hero's movement model: the numbers his controller moves by, and the numbers the autoplay
/// bot and the level checker predict his runs and jumps with. A retune here reaches all three.
namespace HeroMovement {

/// Top running speed, units per second.
inline constexpr float kRunSpeed = 5.0f;
/// The running speed closes this fraction of its gap to the steered speed per second.
inline constexpr float kRunLerpRate = 3.0f;
/// Below this speed (units per second) a hero who lets go stops.
inline constexpr float kCoastThreshold = 0.1f;
/// A hero who lets go on the ground slows this many times faster than in the air.
inline constexpr float kGroundBraking = 5.0f;

/// Upward speed at take-off, units per second.
inline constexpr float kJumpSpeed = 10.0f;
/// The held jump adds this upward speed per second of holding, units per second squared...
inline constexpr float kJumpBoost = 6.4f;
/// ...for at most this many seconds of a jump.
inline constexpr float kJumpBoostTime = 0.25f;

/// Gravity scale of the hero's body on the ground and while a jump rises.
inline constexpr float kGravityGrounded = 2.5f;
/// Gravity scale once a jump is past its top: the fall is quicker than the rise.
inline constexpr float kGravityFalling = 3.0f;
/// Gravity scale of the bounce off a stomped monster or a spring.
inline constexpr float kGravityBounce = 2.0f;
/// The world's pull before the body's scale, units per second squared (downwards).
inline constexpr float kWorldGravity = -engine::PhysicsWorld::kDefaultGravityY;

/// The side test is a box this thin, as tall as the body...
inline constexpr float kSideCastWidth = 0.01f;
/// ...that reaches this many body widths from the centre (just past the half width), plus the
/// frame's move.
inline constexpr float kSideReach = 0.51f;

/// Seconds between physics steps: the body rises and falls by these.
inline constexpr float kPhysicsStep = engine::Time::kDefaultFixedDeltaTime;
/// Seconds of the game's frame: the hero runs across once a frame.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace HeroMovement
