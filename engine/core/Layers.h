#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Named layers 0-31. Layer 0 is "Default"; the game names the others it uses.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;

  /// The layer index of `name`, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
  /// Names (or renames) a layer; out-of-range indexes are ignored.
  static void Define(int layer, std::string_view name);
  /// A bit mask with the named layers set; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t Bit(int layer) {
    return layer >= 0 && layer < kCount ? 1u << layer : 0u;
  }
  static constexpr uint32_t kAll = 0xFFFFFFFFu;
};

}  // namespace engine
