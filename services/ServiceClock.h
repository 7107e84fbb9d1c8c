#pragma once

#include <cstdint>
#include <string>

/// Wall-clock time for the services' records (the game itself reads only engine::Time).
namespace ServiceClock {

/// Milliseconds since 1970 (UTC).
std::int64_t NowMs();
/// "2026-12-25T04:30:00.123Z".
std::string IsoTime(std::int64_t ms);
/// "2026-12-25 05:30" in the machine's time zone, for what a player reads.
std::string LocalTime(std::int64_t ms);

}  // namespace ServiceClock
