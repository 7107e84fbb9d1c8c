/*
 * Picks a level's tune and maps a tune to its resource path. The tests in LevelMusicFor run by
 * priority: Modern mode, pipe room, Classic level number, and the tile sheet last.
 */
#include "level/LevelMusic.h"

namespace {
constexpr int kTreeTopsLevel = 3;
constexpr int kCastleLevel = 4;
constexpr int kUndergroundSheet = 2;
constexpr int kCastleSheet = 3;
constexpr int kSkySheet = 4;
}  // namespace

LevelMusic LevelMusicFor(GameMode mode, int level, int tileSheet, bool pipeRoom) {
  if (mode == GameMode::Modern) return LevelMusic::Modern;
  // Comes before the level tests, so a pipe room in Classic level 4 plays Underground, not Castle.
  if (pipeRoom) return LevelMusic::Underground;
  if (mode == GameMode::Classic && level == kTreeTopsLevel) return LevelMusic::TreesAndSky;
  if (mode == GameMode::Classic && level == kCastleLevel) return LevelMusic::Castle;
  switch (tileSheet) {
    case kUndergroundSheet:
      return LevelMusic::Underground;
    case kCastleSheet:
      return LevelMusic::Castle;
    case kSkySheet:
      return LevelMusic::TreesAndSky;
    default:
      return LevelMusic::Overground;
  }
}

std::string_view LevelMusicResource(LevelMusic music) {
  switch (music) {
    case LevelMusic::Underground:
      return "Music/underground";
    case LevelMusic::TreesAndSky:
      return "Music/sky";
    case LevelMusic::Castle:
      return "Music/castle";
    case LevelMusic::Modern:
      return "Music/modern";
    // Shares the return after the switch, which also covers a value outside the enum.
    case LevelMusic::Overground:
      break;
  }
  return "Music/overworld";
}
