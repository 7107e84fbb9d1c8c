/*
 * Fetches a JSON answer on a worker thread and holds it back until the caller activates it.
 * `FetchAsync` runs one thread at a time; `Update` joins a finished one and passes its result to
 * `Finish`, which calls the continuation. Activation moves the values from `fetched_` to `active_`
 * and into the database table, where the constructor finds them in the next run.
 */
#include "services/RemoteConfigService.h"

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "scene/ServiceTuning.h"
#include "services/ServiceClock.h"
#include "services/ServiceDatabase.h"
#include "services/ServiceSettings.h"

RemoteConfigService::RemoteConfigService() {
  LoadActive();
}

// The thread writes into the `Worker`, and destroying a joinable `std::thread` ends the program,
// so the join cannot be left out. The continuation is not run.
RemoteConfigService::~RemoteConfigService() {
  if (!worker_) return;
  worker_->cancel = true;
  worker_->thread.join();
}

void RemoteConfigService::SetDefaults(const nlohmann::json& defaults) {
  defaults_ = defaults;
}

void RemoteConfigService::FetchAsync(long, Continuation then) {
  if (worker_) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FailureReason::Throttled;
    info_.throttledEndTimeMs = ServiceClock::NowMs() + ServiceSettings::Current().fetchTimeoutMs;
    // Queued rather than called here, so a refused caller also hears back from `Update` and not in
    // the middle of its own call.
    ready_.push_back(Ready{std::move(then), TaskStatus::Faulted});
    return;
  }
  info_.lastFetchStatus = LastFetchStatus::Pending;
  worker_ = std::make_unique<Worker>();
  Worker& worker = *worker_;
  worker.then = std::move(then);
  worker.source = ServiceSettings::Current().remoteConfig;
  const long timeoutMs = ServiceSettings::Current().fetchTimeoutMs;
  // The thread touches only its Worker; the main thread reads it once `done` is set.
  worker.thread = std::thread([&worker, timeoutMs] {
    worker.result =
        FetchSource(worker.source, timeoutMs, ServiceTuning::kMaxAnswerBytes, worker.cancel);
    if (worker.result.outcome == SourceFetchResult::Outcome::Answered) {
      worker.answer = RemoteAnswer::Parse(worker.result.body);
    }
    // Must stay the last write: once it is set, the main thread may read the result and the
    // answer.
    worker.done = true;
  });
}

// Only raises a flag: the fetch still counts as under way, and new ones are refused, until the
// thread ends and `Update` collects it.
void RemoteConfigService::Cancel() {
  if (worker_) worker_->cancel = true;
}

void RemoteConfigService::Update() {
  // Taken out first, as a continuation may call `FetchAsync` and add to `ready_` during the loop;
  // such an entry waits for the next update.
  std::vector<Ready> ready = std::move(ready_);
  ready_.clear();
  for (Ready& entry : ready) entry.then(entry.status);
  if (!worker_ || !worker_->done) return;
  // Emptying `worker_` before `Finish` lets the continuation start a new fetch instead of being
  // refused.
  std::unique_ptr<Worker> worker = std::move(worker_);
  worker->thread.join();
  Finish(*worker);
}

void RemoteConfigService::Finish(Worker& worker) {
  TaskStatus status = TaskStatus::Completed;
  const SourceFetchResult& result = worker.result;
  if (result.outcome == SourceFetchResult::Outcome::Canceled) {
    status = TaskStatus::Canceled;
  } else if (result.outcome == SourceFetchResult::Outcome::Failed) {
    engine::Log::Warning("Remote configuration from " + worker.source + " failed: " + result.error);
    status = TaskStatus::Faulted;
  } else if (!worker.answer.ok()) {
    engine::Log::Warning("Remote configuration from " + worker.source +
                         " is refused, nothing changes: " + worker.answer.error);
    status = TaskStatus::Faulted;
  }
  if (status == TaskStatus::Completed) {
    fetched_ = worker.answer.values;
    hasFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.lastFetchFailureReason = FailureReason::None;
    info_.fetchTimeMs = ServiceClock::NowMs();
  } else {
    // Cancellation is recorded as a failure too; only the status given to the continuation tells
    // them apart. Values from an earlier fetch and its time stay as they were.
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FailureReason::Error;
  }
  if (worker.then) worker.then(status);
}

ConfigValue RemoteConfigService::GetValue(std::string_view key) const {
  std::string name(key);
  // The `contains` test is required: reading a missing key of a const JSON object is undefined.
  if (active_.contains(name)) return ConfigValue(active_[name]);
  if (defaults_.contains(name)) return ConfigValue(defaults_[name]);
  return ConfigValue();
}

void RemoteConfigService::Activate() {
  if (!hasFetched_) return;
  // Replaces the whole set: a key missing from the new answer falls back to its default even if it
  // was active before.
  active_ = fetched_;
  hasFetched_ = false;
  SaveActive();
}

void RemoteConfigService::LoadActive() {
  // The kept values are read back as one answer: each row's value text, checked to be one JSON
  // value on its own, under its key.
  std::string kept = "{";
  ServiceStatement select(ServiceDatabase::Handle(), "SELECT key, value FROM remote_config");
  while (select.Step()) {
    const std::string value = select.Text(1);
    // Checked alone because the texts are joined below, where a value like 1,"x":2 would read as
    // two entries.
    const engine::JsonParseResult parsed = engine::JsonReader::Parse(value);
    if (!parsed.Ok()) {
      engine::Log::Warning("The kept remote value of \"" + select.Text(0) +
                           "\" is not used: " + parsed.error->ToString());
      continue;
    }
    if (kept.size() > 1) kept += ',';
    // Dumping the key quotes and escapes it; the replace handler substitutes invalid UTF-8 where
    // the default would throw.
    kept += nlohmann::json(select.Text(0))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    kept += ':' + value;
  }
  kept += '}';
  // Kept values passed the checks when they came; they pass them again, or none is used.
  RemoteAnswer answer = RemoteAnswer::Parse(kept);
  if (!answer.ok()) {
    engine::Log::Warning("The kept remote configuration is not used: " + answer.error);
    return;
  }
  active_ = answer.values;
}

void RemoteConfigService::SaveActive() const {
  // One transaction, so a run that ends midway leaves the earlier rows in place.
  ServiceDatabase::Exec("BEGIN");
  ServiceStatement(ServiceDatabase::Handle(), "DELETE FROM remote_config").Run();
  for (const auto& [key, value] : active_.items()) {
    ServiceStatement insert(ServiceDatabase::Handle(),
                            "INSERT INTO remote_config(key, value) VALUES(?1, ?2)");
    // The value is stored as JSON text, so a string keeps its quotes and `LoadActive` can parse it
    // again.
    insert.Bind(1, key).Bind(2, value.dump());
    insert.Run();
  }
  ServiceDatabase::Exec("COMMIT");
}
