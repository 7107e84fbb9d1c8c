/*
 * Picks the levels that stand for their group on the contact sheet, using the group's name as the
 * key.
 */
#include "tools/levelreport/SheetChoice.h"

#include <map>

namespace levelreport {

std::string SheetGroup(const ShippedLevel& level) {
  switch (level.mode) {
    case GameMode::Classic:
      return "classic " + std::to_string(level.world);
    case GameMode::Troll:
      return "troll";
    case GameMode::Modern: {
      // The integer division rounds down to a multiple of ten: level 10 gives 0 and "modern 1-10",
      // level 11 gives 10 and "modern 11-20".
      const int first = (level.level - 1) / kModernLevelsPerSheetGroup * kModernLevelsPerSheetGroup;
      return "modern " + std::to_string(first + 1) + "-" +
             std::to_string(first + kModernLevelsPerSheetGroup);
    }
  }
  return "";
}

std::vector<bool> ChooseSheetLevels(const std::vector<std::optional<ShippedLevel>>& levels) {
  // Each group's lowest level, by its place in the list.
  std::map<std::string, size_t> lowest;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i]) continue;
    auto [at, added] = lowest.try_emplace(SheetGroup(*levels[i]), i);
    // On a tie the level that comes earlier in the list stays.
    if (!added && levels[i]->level < levels[at->second]->level) at->second = i;
  }
  std::vector<bool> chosen(levels.size(), false);
  for (size_t i = 0; i < levels.size(); ++i) chosen[i] = !levels[i];
  for (const auto& [group, index] : lowest) chosen[index] = true;
  return chosen;
}

}  // namespace levelreport
