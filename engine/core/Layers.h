#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Named layers 0-31. The game's names are defined from the start; scenes may add more.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kGround = 1;
  static constexpr int kBox = 2;
  static constexpr int kCoin = 3;
  static constexpr int kMonster = 4;
  static constexpr int kFinish = 5;
  static constexpr int kPlayer = 6;
  static constexpr int kUI = 7;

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
