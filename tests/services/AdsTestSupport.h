#pragma once

#include <string>
#include <vector>

#include "scene/ServiceTuning.h"
#include "services/Advertising.h"
#include "services/Analytics.h"
#include "services/HouseAds.h"
#include "tests/player/HeroHarness.h"

namespace services_testing {

/// Frames of real time: house ads count real seconds (a headless frame is 1/60 s of both).
inline int FramesFor(float seconds) {
  return static_cast<int>(seconds * 60.0f) + 2;
}

inline HouseAds& House() {
  return *Advertising::Instance->houseAds();
}

/// The analytics rows of one kind, each as "name params".
inline std::vector<std::string> RowsOf(const std::string& kind) {
  std::vector<std::string> rows;
  for (const Analytics::Row& row : Analytics::Rows()) {
    if (row.kind == kind) rows.push_back(row.name + " " + row.params);
  }
  return rows;
}

/// Whether some row of `kind` reads "name params" containing `fragment`.
inline bool HasRow(const std::string& kind, const std::string& fragment) {
  for (const std::string& row : RowsOf(kind)) {
    if (row.find(fragment) != std::string::npos) return true;
  }
  return false;
}

/// The ad event with this action and placement as its row shows it.
inline std::string AdRow(const std::string& action, const std::string& type,
                         const std::string& placement) {
  return action + " {\"action\":\"" + action + "\",\"network\":\"house\",\"placement\":\"" +
         placement + "\",\"type\":\"" + type + "\"}";
}

inline int CountRows(const std::string& kind, const std::string& exact) {
  int count = 0;
  for (const std::string& row : RowsOf(kind)) count += row == exact;
  return count;
}

}  // namespace services_testing
