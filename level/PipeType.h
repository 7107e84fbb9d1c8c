#pragma once

/// The role of a pipe in a Modern level, and of the hero's pipe trip.
enum class PipeType : int {
  exit = 0,
  enter = 1,
  fall = 2,
  spawn = 3,
};
