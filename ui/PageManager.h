#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

/// Switches between the named pages. This first version records the page asked for; the
/// pages themselves come with the menus' own work.
class PageManager : public engine::Component, public engine::SceneInstance<PageManager> {
 public:
  void Awake() override { ClaimInstance(); }
  void OnDestroy() override { ReleaseInstance(); }
  void ShowPage(const std::string& name, bool canBack) {
    currentPage = name;
    lastCanBack = canBack;
  }

  std::string currentPage = "HomePage";
  bool lastCanBack = false;
};
