#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"
#include "services/CloudSuite.h"
#include "services/RemoteConfigService.h"

/// Remote configuration at start-up: checks that the cloud suite can be used, registers the
/// tunables' current values as defaults, fetches, copies the service's values into
/// `GameConfig` and rebuilds the reminder schedule. The copy reads the values active before
/// this fetch, and the fetched ones are activated afterwards: what one run fetches reaches
/// `GameConfig` in the next. Everything asynchronous completes on the main thread.
class RemoteConfig : public engine::Component, public engine::SceneInstance<RemoteConfig> {
 public:
  /// No operation sets or reads it.
  bool servicesInitialized = false;
  /// The dependency check's result; "unavailable for another reason" until it completes.
  CloudSuite::DependencyStatus dependencyStatus = CloudSuite::DependencyStatus::UnavailableOther;

  RemoteConfig();
  ~RemoteConfig() override;

  void Awake() override { ClaimInstance(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// A messaging registration token arrived (it is not written anywhere).
  void OnTokenReceived(const void* sender, const std::string& token);
  /// Registers the defaults and starts the first fetch.
  void InitializeServices();
  /// Starts another fetch at any time.
  void FetchRemote();
  void FetchDataAsync();
  void FetchComplete(RemoteConfigService::TaskStatus status);
  /// Copies every remote key into `GameConfig`.
  void SetAllKeys();
  void FetchData() {}

  /// The service (created at the component's start).
  RemoteConfigService* service() { return service_.get(); }

 private:
  /// Hands the dependency check's result on.
  void DependencyCheckFinished(CloudSuite::DependencyStatus status);

  std::unique_ptr<RemoteConfigService> service_;
  bool checking_ = false;
  int tokenSubscription_ = 0;
};
