#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

/// The named sorting layers, drawn in the order of the table: a renderer on a later layer is
/// drawn over one on an earlier layer whatever their sorting orders. "Default" exists from the
/// start. Renderers keep a layer's id, so reordering the table takes effect at once.
class SortingLayers {
 public:
  static constexpr int kMaxLayers = 32;
  static constexpr int kDefault = 0;

  /// The id of `name`, defining it at the end of the table (drawn over all others) when new;
  /// -1 when the table is full.
  static int Define(std::string_view name);
  /// The id of `name`, or -1 when no layer has that name.
  static int IdOf(std::string_view name);
  static std::string_view NameOf(int id);
  /// Draw position of the layer (0 = drawn first); unknown ids draw with "Default".
  static int Rank(int id);
  /// Sets the drawing order, first drawn first; names not yet defined are defined. Layers not
  /// named keep their relative order after the named ones.
  static void SetOrder(std::initializer_list<std::string_view> names);
  static int count();
};

}  // namespace engine
