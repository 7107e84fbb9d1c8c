/*
 * Looks up sprites and clips by name with one shared linear search, in stored order.
 */
#include "engine/resources/SpriteSheetData.h"

#include <algorithm>

namespace engine {
namespace {

template <typename Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [name](const Item& item) { return item.name == name; });
  // Points into the sheet's own vector, so it lasts only until that vector changes or the sheet is
  // gone.
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

const SpriteData* SpriteSheetData::FindSprite(std::string_view name) const {
  return FindNamed(sprites, name);
}

const ClipData* SpriteSheetData::FindClip(std::string_view name) const {
  return FindNamed(clips, name);
}

}  // namespace engine
