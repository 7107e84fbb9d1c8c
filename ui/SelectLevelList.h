#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/store/Prefs.h"

/// The shared part of the Troll and Modern level lists: the highest unlocked level, raised
/// when a level is completed and kept under `key`.
class SelectLevelList : public engine::Component {
 public:
  explicit SelectLevelList(std::string key) : key_(std::move(key)) { SetCallbacks(0); }
  /// Raises the stored highest level to `level`; never lowers it.
  void UpdateMaxLevelPlayed(int level) {
    if (level > engine::Prefs::GetInt(key_, 1)) engine::Prefs::SetInt(key_, level);
  }

 private:
  std::string key_;
};
