#pragma once

#include <string>

#include "engine/core/Component.h"

/// Switches between the named pages. This first version records the page asked for; the
/// pages themselves come with the menus' own work.
class PageManager : public engine::Component {
 public:
  static inline PageManager* Instance = nullptr;

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  void ShowPage(const std::string& name, bool canBack) {
    currentPage = name;
    lastCanBack = canBack;
  }

  std::string currentPage = "HomePage";
  bool lastCanBack = false;
};
