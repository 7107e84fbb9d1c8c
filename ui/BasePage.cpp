/*
 * Runs a page's fades and ends the page change. HidePage leads to OnAnimationComplete, either when
 * the fade finishes or at once without a canvas group.
 */
#include "ui/BasePage.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"
#include "ui/PageManager.h"

using engine::UiTween2;

engine::CanvasGroup* BasePage::Group() const {
  return GetComponent<engine::CanvasGroup>();
}

void BasePage::ShowPage() {
  gameObject().SetActive(true);
  engine::CanvasGroup* group = Group();
  engine::UiRect* rect = GetComponent<engine::UiRect>();
  if (group) {
    // Ends a fade still running on this group, so two tweens do not fight over alpha.
    engine::Tween2::Kill(group);
    group->alpha = 0;
    UiTween2::Fade(*group, 1, kFadeSeconds);
  }
  if (rect) {
    engine::Tween2::Kill(&transform());
    rect->SetLocalScale({kShowStartScale, kShowStartScale});
    UiTween2::Scale(*rect, 1, kFadeSeconds).SetEase(engine::Ease::InOutQuad);
  }
}

void BasePage::HidePage() {
  engine::CanvasGroup* group = Group();
  if (!group) {
    // With no fade to wait for, the change must still be completed, or the manager's isChanging
    // would stay set.
    OnAnimationComplete();
    return;
  }
  engine::Tween2::Kill(group);
  UiTween2::Fade(*group, 0, kFadeSeconds).OnComplete([this] { OnAnimationComplete(); });
}

void BasePage::OnAnimationComplete() {
  // Cleared before the early return below, so the lock is released even when the page stays.
  if (PageManager::Instance) PageManager::Instance->isChanging = false;
  // The page shown meanwhile may be this one again (back and forth): keep it then.
  if (PageManager::Instance && PageManager::Instance->CurPage == this) return;
  gameObject().SetActive(false);
}
