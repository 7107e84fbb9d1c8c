#pragma once

#include <string>
#include <string_view>

#include "services/Analytics.h"

/// The game's own analytics events, with their names and parameters exactly as the reports
/// built on them expect (some names end in a space; keep it). The pages and the video offer
/// call these rather than building names themselves.
namespace AnalyticsEvents {

/// The analytics service's standard parameter for a level.
inline constexpr const char* kLevelParameter = "level";

/// "Level_" followed by the level number: the step of a progression event.
std::string LevelStep(int level);
/// Progression of a level attempt: `gameMode` is "Classic", "Troll" or "Modern".
void Progression(Analytics::ProgressionStatus status, std::string_view gameMode, int level);

/// A Classic game over: "GameOver_Classic " with "map" (the world, as text) and "level" (the
/// level label shown).
void GameOverClassic(int map, std::string_view levelLabel);
/// A Troll or Modern game over: "GameOver_" + `textMode` ("Troll", "Modern") with the standard
/// level parameter = the level label shown.
void GameOverMode(std::string_view textMode, std::string_view levelLabel);
/// A completed level: "completed_level" with "mode" (the mode label), "classic_map" (the world
/// after the advance, a number) and "level" (the label of the level just played).
void CompletedLevel(std::string_view textMode, int classicMap, std::string_view levelLabel);

/// The rewarded video offer: a video was started, watched to its end, or closed early.
void VideoShow();
void VideoCompleted();
void VideoNotCompleted();

/// The one screen view logged when the game starts (the leading space belongs to the name).
inline constexpr const char* kStartScreen = " Torvel";

}  // namespace AnalyticsEvents
