/*
 * Swaps the current page for one found by name among Pages. ShowPage is the normal way: it takes
 * the isChanging lock, hides the old page, then shows the new one in front with a click sound.
 * ShowAtOnce sets the new page up directly and neither reads nor sets the lock.
 */
#include "ui/PageManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/BasePage.h"
#include "ui/SoundController.h"

void PageManager::Awake() {
  ClaimInstance();
}

void PageManager::OnDestroy() {
  ReleaseInstance();
}

void PageManager::Start() {
  // Whatever pages are active at load are switched off first, so that CurPage alone remains.
  for (BasePage* page : Pages) page->gameObject().SetActive(false);
  if (!CurPage) return;
  CurPage->gameObject().SetActive(true);
  engine::Log::Info("Page shown: " + CurPage->gameObject().name());
}

BasePage* PageManager::Find(std::string_view name) const {
  for (BasePage* page : Pages) {
    if (page->gameObject().name() == name) return page;
  }
  return nullptr;
}

std::string_view PageManager::currentPageName() const {
  return CurPage ? std::string_view(CurPage->gameObject().name()) : std::string_view();
}

bool PageManager::ShowPage(const std::string& pageName, bool /*canBack*/) {
  if (isChanging) return false;
  BasePage* next = Find(pageName);
  if (!next) {
    engine::Log::Warning("No page is named '" + pageName + "'.");
    return false;
  }
  isChanging = true;
  BasePage* previous = CurPage;
  CurPage = next;
  // After HidePage the lock isn't released here, so later switches are refused until isChanging is
  // cleared. Showing the current page again hides nothing, so the lock is dropped at once.
  if (previous && previous != next) {
    previous->HidePage();
  } else {
    // Nothing fades out: the switch is over at once.
    isChanging = false;
  }
  next->transform().SetAsLastSibling();
  next->ShowPage();
  engine::Log::Info("Page shown: " + pageName);
  if (SoundController::Instance)
    SoundController::Instance->PlayerSound(SoundController::Instance->Click);
  return true;
}

bool PageManager::ShowAtOnce(std::string_view pageName) {
  BasePage* next = Find(pageName);
  if (!next) return false;
  if (CurPage && CurPage != next) CurPage->gameObject().SetActive(false);
  CurPage = next;
  next->transform().SetAsLastSibling();
  next->gameObject().SetActive(true);
  // The page's own ShowPage isn't called here, so full opacity and scale are set by hand.
  if (auto* group = next->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
  next->transform().SetLocalScale({1, 1, 1});
  engine::Log::Info("Page shown: " + std::string(pageName));
  return true;
}

void PageManager::OnButtonBackClick() {
  std::string_view name = currentPageName();
  if (name == "UpgradePanel" || name == "SelectStagePanel") {
    ShowPage("HomePanel", false);
  } else if (name == "SelectEventPanel") {
    ShowPage("SelectStatePanel", false);
  }
}
