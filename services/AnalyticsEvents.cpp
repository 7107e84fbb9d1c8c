/*
 * Gives each game event its fixed name and parameter keys, then passes it to Analytics, which
 * stores it. Nothing is kept here between calls.
 */
#include "services/AnalyticsEvents.h"

namespace AnalyticsEvents {

std::string LevelStep(int level) {
  return "Level_" + std::to_string(level);
}

// Level 3 of "Classic" is recorded with the step "Level_3".
void Progression(Analytics::ProgressionStatus status, std::string_view gameMode, int level) {
  Analytics::ProgressionEvent(status, gameMode, LevelStep(level));
}

void GameOverClassic(int map, std::string_view levelLabel) {
  Analytics::LogEvent("GameOver_Classic ",
                      {{"map", std::to_string(map)}, {"level", std::string(levelLabel)}});
}

void GameOverMode(std::string_view textMode, std::string_view levelLabel) {
  Analytics::LogEvent("GameOver_" + std::string(textMode),
                      {{kLevelParameter, std::string(levelLabel)}});
}

// The world is stored as a number here but as text in GameOverClassic. Mode "Classic", world 2 and
// label "5" give {"classic_map":2,"level":"5","mode":"Classic"}.
void CompletedLevel(std::string_view textMode, int classicMap, std::string_view levelLabel) {
  Analytics::LogEvent("completed_level", {{"mode", std::string(textMode)},
                                          {"classic_map", std::int64_t{classicMap}},
                                          {"level", std::string(levelLabel)}});
}

void VideoShow() {
  Analytics::LogEvent("video_show");
}

void VideoCompleted() {
  Analytics::LogEvent("video_completed");
}

void VideoNotCompleted() {
  Analytics::LogEvent("video_not_completed");
}

}  // namespace AnalyticsEvents
