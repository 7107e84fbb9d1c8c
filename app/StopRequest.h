#pragma once

namespace app {

/// SIGINT and SIGTERM ask the run to stop. The frame loop sees the request between frames and
/// ends the run cleanly; whatever else holds the program up (a level being built or torn down,
/// an open that blocks) gets `kGraceSeconds`, then the process ends where it stands. That is
/// safe because the preference store is sound at every moment (each write is a transaction). A
/// second signal ends it at once.
class StopRequest {
 public:
  static constexpr double kGraceSeconds = 0.5;

  /// Installs the handlers (once per process).
  static void Install();
  static bool Requested();
  /// The exit code a stopped run ends with: 128 + the signal's number (0 when none came).
  static int ExitCode();
};

}  // namespace app
