#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A value read from remote configuration: readable as a 64-bit integer, a double or a text,
/// or absent (the service has neither a fetched value nor a default for the key).
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(nlohmann::json value) : value_(std::move(value)) {}

  bool HasValue() const { return value_.has_value(); }
  std::int64_t LongValue() const;
  double DoubleValue() const;
  std::string StringValue() const;

 private:
  std::optional<nlohmann::json> value_;
};

/// The remote keys: each is also the name of a `GameConfig` value and its preference key.
struct RemoteKey {
  enum class Kind { Integer, Speed, Text };
  const char* name;
  Kind kind;
  /// The `GameConfig` value now (the default registered with the service).
  nlohmann::json (*current)();
  /// Stores a value read from the service through the `GameConfig` setter.
  void (*store)(const ConfigValue& value);

  /// Numbers are registered with the service as defaults; texts are not.
  bool HasDefault() const { return kind != Kind::Text; }
};

/// Every remote key, in the order the defaults are registered and the values copied.
std::span<const RemoteKey> RemoteKeys();
const RemoteKey* FindRemoteKey(std::string_view name);

/// The values of a remote-configuration answer: one flat JSON object of key to value. Keys
/// we know must carry a value of their kind within reason (integers 1 to 1000 for the rating
/// interval, speeds from 0 to 50, texts up to 1000 characters); keys we do not know are
/// dropped. Anything else makes the whole answer wrong: `error` says why and nothing is kept.
struct RemoteAnswer {
  nlohmann::json values = nlohmann::json::object();
  std::string error;
  bool ok() const { return error.empty(); }

  static RemoteAnswer Parse(std::string_view body);
};
