#pragma once

#include <cstdint>

namespace engine {

/// The kind of value a JSON node holds; `Missing` is the empty node that a missing key or an
/// out-of-range position gives.
enum class JsonType : std::uint8_t { Missing, Null, Bool, Number, String, Array, Object };

}  // namespace engine
