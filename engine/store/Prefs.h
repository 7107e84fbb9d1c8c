#pragma once

#include <string>
#include <string_view>

#include "engine/store/PreferenceStore.h"

namespace engine {

/// The preference store as game code sees it: static reads and writes that go to the store
/// installed at start-up. Before a store is installed (or after Install(nullptr)), writes are
/// kept in memory only, with one warning, and are seen by later reads until a store arrives;
/// they are not carried over into the installed store.
class Prefs {
 public:
  /// Routes every call to `store` (not owned; it must outlive its installation).
  static void Install(PreferenceStore* store);
  /// The installed store, or nullptr.
  static PreferenceStore* Installed();

  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetString(std::string_view key, std::string_view value);
  /// Syncs the installed store to the disk (`PreferenceStore::Checkpoint`); call it at level
  /// end, pause, going to the background and exit.
  static bool Checkpoint();

 private:
  static PreferenceStore& Reader();
  static PreferenceStore& Writer();
};

}  // namespace engine
