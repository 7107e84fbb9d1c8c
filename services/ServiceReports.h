#pragma once

#include <filesystem>
#include <iosfwd>

/// What the command line prints about the services' records in a data folder, without
/// running the game.
namespace ServiceReports {

/// Every analytics event recorded, one line each (or one JSON object a line).
void PrintAnalytics(const std::filesystem::path& dataFolder, bool json, std::ostream& out);
/// Every reminder scheduled, soonest first, with when it would show.
void PrintNotifications(const std::filesystem::path& dataFolder, std::ostream& out);

}  // namespace ServiceReports
