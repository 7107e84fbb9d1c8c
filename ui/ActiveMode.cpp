/*
 * Sets the object's visibility once, in Start; later changes to the preference have no effect
 * here.
 */
#include "ui/ActiveMode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/store/Prefs.h"
#include "game/PrefKeys.h"

void ActiveMode::Start() {
  // Without a stored value "0" applies, which hides the element.
  std::string value = engine::Prefs::GetString(PrefKeys::kActiveModernMap, "0");
  engine::Log::Info(value);
  gameObject().SetActive(value == "1");
}
