/*
 * Connects a level button's click to the subclass's OnClick and paints the button open or locked.
 * Start adds the listener; Init rewrites state, name, number and picture, so it can run again when
 * a lock changes.
 */
#include "ui/LevelItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

void LevelItem::Start() {
  if (auto* button = GetComponent<engine::UiButton>()) {
    button->onClick.AddListener([this] { OnClick(); });
  }
}

void LevelItem::Init(int level, bool isUnlock) {
  Level = level;
  IsOpen = isUnlock;
  gameObject().SetName("Level " + std::to_string(level));
  if (transform().childCount() > 0) {
    engine::GameObject& number = transform().GetChild(0)->gameObject();
    number.SetActive(isUnlock);
    // A locked button keeps its old text, out of sight since the child is off.
    if (auto* text = number.GetComponent<engine::UiText>(); text && isUnlock) {
      text->text = std::to_string(level);
    }
  }
  if (auto* image = GetComponent<engine::UiImage>()) {
    image->sprite = isUnlock ? UnLockLevelImg : LockLevelImg;
  }
}
