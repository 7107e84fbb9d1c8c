/*
 * Looks sprites up by name with a linear scan; the first match wins.
 */
#include "tools/artmaker/SheetSource.h"

namespace artmaker {

int SheetSource::IndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (sprites[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace artmaker
