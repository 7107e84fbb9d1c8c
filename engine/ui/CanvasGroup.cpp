/*
 * Constructs the component; its settings start from the header's defaults.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

CanvasGroup::CanvasGroup() {
  SetCallbacks(0);
}

}  // namespace engine
