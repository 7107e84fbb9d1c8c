/*
 * Ties a table of tunables to the answers of a remote-configuration service. A row joins a key's
 * name and kind with two functions, one reading the value from `GameConfig` and one storing it
 * there. Parsing an answer looks up each member in that table, checks it against its kind and
 * collects what passed as plain JSON, without touching `GameConfig`. Storing comes later through
 * the row's function, which takes a `ConfigValue` and does no range check of its own, so the
 * limits are applied while parsing.
 */
#include "services/RemoteKeys.h"

#include <cmath>

#include "engine/json/JsonReader.h"

#include "game/GameConfig.h"
#include "scene/ServiceTuning.h"

// Integers are read directly, because a trip through double would lose digits above 2^53. A
// fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2. Absent values, texts and booleans
// give 0.
std::int64_t ConfigValue::LongValue() const {
  if (!value_) return 0;
  if (value_->is_number_integer()) return value_->get<std::int64_t>();
  if (value_->is_number()) return static_cast<std::int64_t>(value_->get<double>());
  return 0;
}

// A text holding digits is not parsed: "3.5" gives 0.0, as an absent value does.
double ConfigValue::DoubleValue() const {
  return value_ && value_->is_number() ? value_->get<double>() : 0.0;
}

// A text comes back without quotes, any other kind as its JSON form: 5 gives "5" and true gives
// "true". An absent value gives the same result as an empty text, so ask `HasValue` to tell them
// apart.
std::string ConfigValue::StringValue() const {
  if (!value_) return "";
  if (value_->is_string()) return value_->get<std::string>();
  return value_->dump();
}

// One table row per tunable: its kind, how to read it and how to store a remote value.
#define PEPPERLOFT_REMOTE_INT(Name)                                                    \
  RemoteKey {                                                                          \
#Name, RemoteKey::Kind::Integer, [] { return nlohmann::json(GameConfig::Name()); },  \
        [](const ConfigValue& v) { GameConfig::Name(static_cast<int>(v.LongValue())); } \
  }
// Numeric rows store without asking `HasValue`: an absent value would be written as 0, so they
// rely on the default registered with the service.
#define PEPPERLOFT_REMOTE_SPEED(Name)                                                     \
  RemoteKey {                                                                             \
#Name, RemoteKey::Kind::Speed, [] { return nlohmann::json(GameConfig::Name()); },       \
        [](const ConfigValue& v) { GameConfig::Name(static_cast<float>(v.DoubleValue())); } \
  }
// A text the service has no value for keeps what GameConfig holds: an empty day list or
// reminder would silently end every reminder.
#define PEPPERLOFT_REMOTE_TEXT(Name)                                               \
  RemoteKey {                                                                      \
#Name, RemoteKey::Kind::Text, [] { return nlohmann::json(GameConfig::Name()); }, \
        [](const ConfigValue& v) {                                              \
          if (v.HasValue()) GameConfig::Name(v.StringValue());                  \
        } \
  }

// The table is built on the first call and lives until the program ends, so the span and pointers
// to its rows stay valid. A new tunable needs a row here as well as a `GameConfig` getter and
// setter of the same name.
std::span<const RemoteKey> RemoteKeys() {
  static const RemoteKey keys[] = {
      PEPPERLOFT_REMOTE_INT(ShowRateUsPanelAfterEveryLevel),
      PEPPERLOFT_REMOTE_SPEED(Monster1Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster2Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster2SpeedRotate),
      PEPPERLOFT_REMOTE_SPEED(Monster3Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster4Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster5Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster6Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster7Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster8Speed),
      PEPPERLOFT_REMOTE_SPEED(Monster9Speed),
      PEPPERLOFT_REMOTE_TEXT(NotificationDay),
      PEPPERLOFT_REMOTE_TEXT(LocalPush1),
      PEPPERLOFT_REMOTE_TEXT(LocalPush2),
      PEPPERLOFT_REMOTE_TEXT(LocalPush3),
      PEPPERLOFT_REMOTE_TEXT(LocalPush4),
      PEPPERLOFT_REMOTE_TEXT(LocalPush5),
      PEPPERLOFT_REMOTE_TEXT(LocalPush6),
  };
  return keys;
}

// Compares whole names, case included, one row after another. The result points into the static
// table and must not be freed; null means the key is unknown.
const RemoteKey* FindRemoteKey(std::string_view name) {
  for (const RemoteKey& key : RemoteKeys()) {
    if (name == key.name) return &key;
  }
  return nullptr;
}

namespace {

/// Why `value` cannot be the value of `key`, or empty when it can.
std::string Problem(const RemoteKey& key, const engine::JsonNode& value) {
  switch (key.kind) {
    case RemoteKey::Kind::Integer: {
      const double number = value.AsDouble();
      // A whole number may be written with a fraction part: 3.0 passes, 3.5 does not.
      if (!value.IsNumber() || std::trunc(number) != number) return "must be a whole number";
      // Both limits are themselves allowed.
      if (number < ServiceTuning::kMinRateEvery || number > ServiceTuning::kMaxRateEvery) {
        return "must be from " + std::to_string(ServiceTuning::kMinRateEvery) + " to " +
               std::to_string(ServiceTuning::kMaxRateEvery);
      }
      return "";
    }
    case RemoteKey::Kind::Speed: {
      if (!value.IsNumber()) return "must be a number";
      const double speed = value.AsDouble();
      // The finite check is needed on its own: NaN compares false with both limits and would
      // otherwise pass.
      if (!std::isfinite(speed) || speed < 0 || speed > ServiceTuning::kMaxRemoteSpeed) {
        return "must be a speed from 0 to " +
               std::to_string(static_cast<int>(ServiceTuning::kMaxRemoteSpeed));
      }
      return "";
    }
    case RemoteKey::Kind::Text:
      if (!value.IsString()) return "must be a text";
      if (value.TextView().size() > ServiceTuning::kMaxRemoteText) return "is too long";
      return "";
  }
  return "";
}

/// A checked value as the service keeps it.
nlohmann::json Kept(const RemoteKey& key, const engine::JsonNode& value) {
  // Call this only after `Problem` returned empty, since the kind is not checked again. The C++
  // type returned decides the JSON type kept: a speed sent as 2 is kept as the floating-point 2.0.
  switch (key.kind) {
    case RemoteKey::Kind::Integer:
      return value.AsInt64();
    case RemoteKey::Kind::Speed:
      return value.AsDouble();
    case RemoteKey::Kind::Text:
      return value.Text();
  }
  return nullptr;
}

/// A value as an error message shows it: texts quoted, containers by kind, cut to 60 bytes.
std::string Shown(const engine::JsonNode& value) {
  std::string shown;
  switch (value.Type()) {
    case engine::JsonType::String:
      // The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw
      // while the error message is being built.
      shown = nlohmann::json(value.Text())
                  .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      break;
    case engine::JsonType::Array:
      shown = "an array";
      break;
    case engine::JsonType::Object:
      shown = "an object";
      break;
    case engine::JsonType::Null:
      shown = "null";
      break;
    default:
      shown = value.Text();
  }
  // Quotes and escapes count toward the 60 bytes. A text of 100 plain letters is 102 bytes once
  // quoted, and shows as the opening quote, 59 letters and "...".
  if (shown.size() > 60) shown = shown.substr(0, 60) + "...";
  return shown;
}

}  // namespace

// Stops at the first problem, so `error` names one key even if several are wrong. An empty object
// is a good answer without values.
RemoteAnswer RemoteAnswer::Parse(std::string_view body) {
  RemoteAnswer answer;
  const engine::JsonParseResult parsed = engine::JsonReader::Parse(body);
  if (!parsed.Ok()) {
    answer.error = "the answer is not JSON (" + parsed.error->ToString() + ")";
    return answer;
  }
  if (!parsed.root.IsObject()) {
    answer.error = "the answer is not one JSON object";
    return answer;
  }
  for (const engine::JsonNode member : parsed.root) {
    const std::string name(member.Key());
    const RemoteKey* key = FindRemoteKey(name);
    if (!key) continue;
    // A key given twice counts with its last value, as any reader of the answer sees it.
    const engine::JsonNode last = parsed.root[name];
    std::string problem = Problem(*key, last);
    if (!problem.empty()) {
      answer.error = "\"" + name + "\" " + problem + " (got " + Shown(last) + ")";
      // Members accepted before the bad one are dropped too: a valid Monster1Speed followed by a
      // Monster2Speed of -1 leaves no values at all.
      answer.values = nlohmann::json::object();
      return answer;
    }
    // For a repeated key the loop comes here once per occurrence with the same last value, so the
    // later rounds only overwrite it with itself.
    answer.values[name] = Kept(*key, last);
  }
  return answer;
}
