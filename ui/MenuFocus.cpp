/*
 * Works menus by keys: Update finds the front screen, keeps a valid button focused there and turns
 * a key into a move, a press or a back step. An advertisement on screen takes the keys first; then
 * FollowFront settles the focus, and the back key, the arrows and the press keys are tried in that
 * order until one acts. Neighbour picks an arrow's target, Focus stores it and ShowRing attaches
 * the ring to it. Hiding the ring keeps the focus, so the keys resume where they left off.
 */
#include "ui/MenuFocus.h"

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenDraw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "scene/SceneTuning.h"
#include "services/Advertising.h"
#include "services/HouseAds.h"

using engine::Input;
using engine::Key;
using Direction = MenuScreen::Direction;

namespace {
/// A button off to the side counts this much more than one straight ahead.
constexpr float kSideWeight = 2.0f;
/// The ring stands this far outside the button, in canvas units.
constexpr float kRingMargin = 8.0f;

engine::Vec2 Centre(const engine::ScreenRect& r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Climbs from the button to the root. A group that isn't interactable blocks the button even if it
// ignores its parents, since that test comes first; an interactable one that ignores its parents
// ends the climb, so a disabled group above it has no say.
bool GroupsAllow(const engine::UiButton& button) {
  for (engine::Transform* t = &button.transform(); t; t = t->parent()) {
    auto* group = t->gameObject().GetComponent<engine::CanvasGroup>();
    if (group && !group->interactable) return false;
    if (group && group->ignoreParentGroups) break;
  }
  return true;
}
}  // namespace

void MenuFocus::Awake() {
  ClaimInstance();
}

void MenuFocus::OnDestroy() {
  ReleaseInstance();
}

bool MenuFocus::ringShown() const {
  return Ring && Ring->gameObject().activeInHierarchy();
}

bool MenuFocus::IsFocusable(MenuScreen& screen, engine::UiButton* button) const {
  if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
  if (!GroupsAllow(*button)) return false;
  // Buttons of a screen nested in this one (a popup on the game page) belong to that one.
  return button->gameObject().GetComponentInParent<MenuScreen>() == &screen;
}

void MenuFocus::Focusable(MenuScreen& screen, std::vector<engine::UiButton*>& out) const {
  out.clear();
  std::vector<engine::UiButton*> all;
  screen.gameObject().GetComponentsInChildren(all);
  for (engine::UiButton* button : all) {
    if (IsFocusable(screen, button)) out.push_back(button);
  }
}

// Takes the button unchecked; the next FollowFront replaces it if it can't be focused on the front
// screen.
void MenuFocus::Focus(engine::UiButton* button) {
  focused_ = button;
  ShowRing(keysInUse_);
}

void MenuFocus::ShowRing(bool shown) {
  if (!Ring) return;
  engine::GameObject& ring = Ring->gameObject();
  if (!shown || !focused_) {
    ring.SetActive(false);
    return;
  }
  // As a child of the focused button the ring moves and hides with it.
  if (ring.transform().parent() != &focused_->transform()) {
    ring.transform().SetParent(&focused_->transform(), false);
  }
  ring.transform().SetAsLastSibling();
  if (auto* rect = ring.GetComponent<engine::UiRect>()) rect->Stretch(-kRingMargin);
  ring.SetActive(true);
}

void MenuFocus::FollowFront(MenuScreen* front) {
  // The show counter is compared as well as the pointer: a screen hidden and shown again between
  // two updates is the same object with a higher number, and must start again from its firstFocus.
  if (front != screen_ || (front && front->shownAt() != screenShownAt_)) {
    // Only a change from a screen in play to a menu starts the wait; moving between two menus
    // leaves pressesFrom_ alone.
    if (screen_ && screen_->keysToGame && front && !front->keysToGame) {
      pressesFrom_ = engine::Time::unscaledTime() + SceneTuning::kMenuPressSettle;
    }
    screen_ = front;
    screenShownAt_ = front ? front->shownAt() : 0;
    focused_ = nullptr;
  }
  if (!screen_ || screen_->keysToGame) {
    focused_ = nullptr;
    ShowRing(false);
    return;
  }
  // Checked on each call, so a focused button that was disabled, hidden or blocked by a group
  // loses the focus here. The fallbacks are firstFocus, then the first focusable button, then
  // none.
  if (IsFocusable(*screen_, focused_)) return;
  if (IsFocusable(*screen_, screen_->firstFocus)) {
    Focus(screen_->firstFocus);
    return;
  }
  Focusable(*screen_, candidates_);
  Focus(candidates_.empty() ? nullptr : candidates_.front());
}

engine::UiButton* MenuFocus::Neighbour(MenuScreen& screen, Direction direction) {
  if (screen.navigate) {
    // Returning focused_ itself counts as an answer: it holds the focus still and skips the search
    // below.
    if (engine::UiButton* next = screen.navigate(focused_, direction)) return next;
  }
  layout_.Build(scene(), engine::ScreenDraw::referenceSize());
  const engine::UiElement* from = focused_ ? layout_.Find(focused_->gameObject()) : nullptr;
  if (!from) return focused_;
  engine::Vec2 origin = Centre(from->rect);
  Focusable(screen, candidates_);
  engine::UiButton* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (engine::UiButton* candidate : candidates_) {
    if (candidate == focused_) continue;
    const engine::UiElement* element = layout_.Find(candidate->gameObject());
    if (!element) continue;
    engine::Vec2 d = Centre(element->rect) - origin;  // screen pixels, y down
    float ahead = 0;
    float side = 0;
    switch (direction) {
      case Direction::Left:
        ahead = -d.x, side = d.y;
        break;
      case Direction::Right:
        ahead = d.x, side = d.y;
        break;
      case Direction::Up:
        ahead = -d.y, side = d.x;
        break;
      case Direction::Down:
        ahead = d.y, side = d.x;
        break;
    }
    // Buttons level with the origin or behind it are out. Going Right, one 100 ahead and 0 aside
    // scores 100, one 60 ahead and 30 aside scores 60 + 2 * 30 = 120, so the farther but
    // straighter one wins.
    if (ahead <= 1) continue;
    float score = ahead + kSideWeight * std::abs(side);
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best ? best : focused_;
}

bool MenuFocus::AnswerAdvertisement() {
  HouseAds* ads = Advertising::Instance ? Advertising::Instance->houseAds() : nullptr;
  if (!ads || ads->showing() == HouseAds::Showing::Nothing) return false;
  // A full-screen ad covers the pages: the back key and the press key close it (once it may
  // be closed); nothing reaches the page beneath.
  if (MenuScreen::BackKeyDown(false) || Input::GetKeyDown(Key::Return) ||
      Input::GetKeyDown(Key::Space)) {
    ads->Close();
  }
  return true;
}

void MenuFocus::Update() {
  if (!Input::pointerEvents().empty() && keysInUse_) {
    keysInUse_ = false;
    ShowRing(false);
  }
  if (AnswerAdvertisement()) return;
  MenuScreen* front = MenuScreen::Front();
  FollowFront(front);
  if (!screen_) return;

  // The key is used up even when onBack is empty. Once onBack has run, another screen may be in
  // front, so nothing more is read against screen_.
  if (MenuScreen::BackKeyDown(screen_->keysToGame)) {
    if (screen_->onBack) screen_->onBack();
    return;
  }
  if (screen_->keysToGame) return;

  static constexpr std::pair<Key, Direction> kArrows[] = {{Key::Left, Direction::Left},
                                                          {Key::Right, Direction::Right},
                                                          {Key::Up, Direction::Up},
                                                          {Key::Down, Direction::Down}};
  for (auto [key, direction] : kArrows) {
    if (!Input::GetKeyDown(key)) continue;
    bool wasShown = keysInUse_;
    keysInUse_ = true;
    // The first key after the pointer only brings the ring back where it was.
    Focus(wasShown ? Neighbour(*screen_, direction) : focused_);
    return;
  }
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space)) {
    // A press inside the wait is dropped, not delayed. Unlike an arrow, a press key acts at once
    // while the ring is hidden: it shows the ring and presses the focused button.
    if (engine::Time::unscaledTime() < pressesFrom_) return;
    keysInUse_ = true;
    ShowRing(true);
    if (focused_) Press(*focused_);
  }
}

void MenuFocus::Press(engine::UiButton& button) {
  button.onClick.Invoke();
}
