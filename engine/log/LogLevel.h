#pragma once

#include <string_view>

namespace engine {

/// Severity of a log line, from chatter to failures the player may notice.
enum class LogLevel { Debug, Info, Warning, Error };

/// Lower-case name of a level ("debug", "info", "warning", "error").
std::string_view ToString(LogLevel level);

}  // namespace engine
