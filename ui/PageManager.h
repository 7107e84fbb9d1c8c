#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "engine/core/SceneInstance.h"

#include "engine/core/Component.h"

class BasePage;

/// Switches between the full-screen pages by name, one switch at a time: while the old page
/// fades out, every other switch is refused.
class PageManager : public engine::Component, public engine::SceneInstance<PageManager> {
 public:
  /// The page shown; scene-configured with the first page.
  BasePage* CurPage = nullptr;
  /// Every page. Scene-configured.
  std::vector<BasePage*> Pages;
  /// A switch runs, from its start to the end of the old page's fade.
  bool isChanging = false;

  PageManager() { SetCallbacks(0); }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Switches to the page named `pageName`; false (and nothing changes) while another switch
  /// runs or when no page has that name. `canBack` is accepted for the callers' sake only.
  bool ShowPage(const std::string& pageName, bool canBack);
  /// Makes the page named `pageName` the current one at once, without the switch's fade (a
  /// level started from the command line); false when no page has that name.
  bool ShowAtOnce(std::string_view pageName);
  /// The back step of the menus: pages named as in older menus go home; these pages stay.
  void OnButtonBackClick();
  /// The current page's name ("" before any).
  std::string_view currentPageName() const;

 private:
  BasePage* Find(std::string_view name) const;
};
