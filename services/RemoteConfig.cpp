/*
 * Runs start-up configuration as a chain of steps spread over frames. `Start` creates the service
 * and asks for the check; `Update` runs that check once and then updates the service each frame.
 * An available result leads to registering defaults and fetching. The service calls
 * `FetchComplete` from its own update, so without those frame calls no fetch would report back.
 */
#include "services/RemoteConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "game/GameConfig.h"
#include "services/LocalPush.h"
#include "services/ServiceClock.h"

using engine::Log;
using TaskStatus = RemoteConfigService::TaskStatus;

RemoteConfig::RemoteConfig() = default;

RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::Start() {
  tokenSubscription_ = CloudSuite::TokenReceived.Subscribe(
      [this](const void* sender, const std::string& token) { OnTokenReceived(sender, token); });
  service_ = std::make_unique<RemoteConfigService>();
  // The check completes on the next frame, as an asynchronous check would.
  checking_ = true;
}

void RemoteConfig::Update() {
  if (checking_) {
    checking_ = false;
    DependencyCheckFinished(CloudSuite::CheckDependencies());
  }
  if (service_) service_->Update();
}

// The token listener captures `this`, so it must be unsubscribed before the component goes.
void RemoteConfig::OnDestroy() {
  CloudSuite::TokenReceived.Unsubscribe(tokenSubscription_);
  ReleaseInstance();
}

void RemoteConfig::OnTokenReceived(const void*, const std::string&) {
  Log::Info("Received a messaging registration token.");
}

void RemoteConfig::DependencyCheckFinished(CloudSuite::DependencyStatus status) {
  dependencyStatus = status;
  if (status == CloudSuite::DependencyStatus::Available) {
    InitializeServices();
    return;
  }
  // Having no source set is how the game runs without remote configuration, not a fault.
  Log::Write(
      status == CloudSuite::DependencyStatus::UnavailableMissing ? engine::LogLevel::Info
                                                                 : engine::LogLevel::Error,
      std::string("Could not resolve all cloud suite dependencies: ") + CloudSuite::Name(status));
}

void RemoteConfig::InitializeServices() {
  nlohmann::json defaults = nlohmann::json::object();
  for (const RemoteKey& key : RemoteKeys()) {
    // For a key with no active value, `SetAllKeys` later writes back the value registered here,
    // not whatever the game holds by then.
    if (key.HasDefault()) defaults[key.name] = key.current();
  }
  service_->SetDefaults(defaults);
  Log::Info("Remote config ready!");
  FetchDataAsync();
}

// Needs the service made in `Start`; it neither repeats the dependency check nor registers the
// defaults again.
void RemoteConfig::FetchRemote() {
  FetchDataAsync();
}

// The callback can hold `this` because the service belongs to this component, and its destructor
// drops an unfinished fetch without calling back.
void RemoteConfig::FetchDataAsync() {
  Log::Info("Fetching data...");
  // Zero: ask the source rather than reuse an earlier answer.
  service_->FetchAsync(0, [this](TaskStatus status) { FetchComplete(status); });
}

void RemoteConfig::FetchComplete(TaskStatus status) {
  if (status == TaskStatus::Canceled) {
    Log::Info("Fetch canceled.");
  } else if (status == TaskStatus::Faulted) {
    Log::Info("Fetch encountered an error.");
  } else {
    Log::Info("Fetch completed successfully!");
    Log::Info("DurationBetweenAds:" +
              std::to_string(service_->GetValue("ShowRateUsPanelAfterEveryLevel").LongValue()));
    // Must stay before `Activate` to keep the delay: with 3 active and 5 fetched, this copies 3,
    // and 5 is copied at the next completed fetch, in this run or a later one. After a failed or
    // canceled fetch nothing is copied, not even values kept from an earlier run.
    SetAllKeys();
  }
  // Runs whatever the fetch's outcome; the scene may hold no reminder component.
  if (LocalPush* reminders = gameObject().scene().FindObjectOfType<LocalPush>()) {
    reminders->SetLocalPush();
  }
  const RemoteConfigService::Info& info = service_->info();
  using Status = RemoteConfigService::LastFetchStatus;
  using Reason = RemoteConfigService::FailureReason;
  if (info.lastFetchStatus == Status::Pending) {
    Log::Info("Latest Fetch call still pending.");
  } else if (info.lastFetchStatus == Status::Failure) {
    // A canceled fetch comes here as well, because the service records it as a failure with reason
    // Error.
    if (info.lastFetchFailureReason == Reason::Throttled) {
      Log::Info("Fetch throttled until " + ServiceClock::IsoTime(info.throttledEndTimeMs));
    } else if (info.lastFetchFailureReason == Reason::Error) {
      Log::Info("Fetch failed for unknown reason");
    }
  } else {
    service_->Activate();
    Log::Info("Remote data loaded and ready (last fetch time " +
              ServiceClock::IsoTime(info.fetchTimeMs) + ").");
  }
}

void RemoteConfig::SetAllKeys() {
  for (const RemoteKey& key : RemoteKeys()) key.store(service_->GetValue(key.name));
  Log::Info("ShowRateUsPanelAfterEveryLevel:" +
            std::to_string(service_->GetValue("ShowRateUsPanelAfterEveryLevel").LongValue()));
  Log::Info("GameConfig.ShowRateUsPanelAfterEveryLevel:" +
            std::to_string(GameConfig::ShowRateUsPanelAfterEveryLevel()));
}
