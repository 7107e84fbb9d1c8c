#pragma once

#include <string>

#include "ui/BasePage.h"

namespace engine {
class Transform;
}
class LevelItem;

/// The shared part of the Troll and Modern level lists: one button per level under
/// `PannelContain` (child i is level i + 1), open up to the highest level reached, kept in
/// the store under the list's key.
class SelectLevelList : public BasePage {
 public:
  /// The container of the level buttons. Scene-configured.
  engine::Transform* PannelContain = nullptr;

  explicit SelectLevelList(std::string key) : key_(std::move(key)) {}
  /// Opens levels 1 to the stored maximum, the first time the list is shown.
  void Start() override;
  /// Shows the levels open as the store has them now (the unlock gesture may have changed
  /// them since the list was last shown), the highest open level in view and focused: the
  /// level a player goes on with.
  void ShowPage() override;
  /// The highest open level that has a button (1 for an empty list).
  int highestOpen() const;
  /// Raises the stored highest level to `level` and opens its button; never lowers it.
  void UpdateMaxLevelPlayed(int level);
  /// The button of `level` (1-based), or nullptr.
  LevelItem* Item(int level) const;
  int itemCount() const;
  const std::string& key() const { return key_; }

 private:
  void OpenUpToStoredMaximum();

  std::string key_;
};
