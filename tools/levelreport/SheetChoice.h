#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levelreport/ShippedLevel.h"

namespace levelreport {

/// Modern levels have no worlds; the contact sheet takes them ten at a time (1-10, 11-20, ...).
constexpr int kModernLevelsPerSheetGroup = 10;

/// The group a level stands for on the contact sheet: its Classic world, the Troll levels, or
/// its ten Modern levels ("classic 2", "troll", "modern 11-20").
std::string SheetGroup(const ShippedLevel& level);

/// Which of `levels` get a picture on the contact sheet: of every group the lowest level in
/// the list (whatever the list's order), and every file that is no shipped level (nothing),
/// since nothing else stands for it.
std::vector<bool> ChooseSheetLevels(const std::vector<std::optional<ShippedLevel>>& levels);

}  // namespace levelreport
