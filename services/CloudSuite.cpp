/*
 * Decides from the settings alone whether the cloud suite counts as usable, and gives each status
 * a printable name.
 */
#include "services/CloudSuite.h"

#include "services/ServiceSettings.h"

const char* CloudSuite::Name(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "";
}

// Tests only whether a remote-configuration source is set; the source itself is not contacted or
// read. Of all the statuses, only Available and UnavailableMissing are produced here.
CloudSuite::DependencyStatus CloudSuite::CheckDependencies() {
  return ServiceSettings::Current().remoteConfig.empty() ? DependencyStatus::UnavailableMissing
                                                         : DependencyStatus::Available;
}
