/*
 * Constructs the shared base of graphics; derived classes supply the drawing.
 */
#include "engine/ui/UiGraphic.h"

namespace engine {

UiGraphic::UiGraphic() {
  SetCallbacks(0);
}

}  // namespace engine
