#pragma once

#include <string>

#include "services/Multicast.h"

/// The cloud-service suite as the game sees it: a dependency check that says whether it can
/// be used, and the messaging service's token event. Here the suite is usable when a
/// remote-configuration source is set; messaging has no server on this platform, so no token
/// ever arrives.
class CloudSuite {
 public:
  enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
  };
  static const char* Name(DependencyStatus status);

  /// The result of the dependency check (the caller hands it on a frame later, as the
  /// check's completion).
  static DependencyStatus CheckDependencies();

  /// Raised with the (sender, token) of a messaging registration.
  static inline Multicast<const void*, const std::string&> TokenReceived;
};
