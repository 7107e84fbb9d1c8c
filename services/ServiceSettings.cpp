/*
 * Builds the services' settings from JSON text and holds the installed copy for the program.
 * Reading starts from the defaults and replaces a setting only when its member is present and
 * acceptable, so one bad value does not cost the others. A file that cannot be read, or is not a
 * JSON object, gives the defaults with a warning. Reading does not install anything: the caller
 * passes the result to `Install`, and `Current` returns it from then on.
 */
#include "services/ServiceSettings.h"

#include <cctype>

#include "engine/files/TextFile.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "scene/ServiceTuning.h"

namespace {

// A settings file is a few lines; anything much larger is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

// Created with the defaults on first use, so `Current` works before anything is installed.
ServiceSettings& Installed() {
  static ServiceSettings settings;
  return settings;
}

// Accepts upper and lower case. The cast matters because `isxdigit` is undefined for negative char
// values.
bool IsHex8(const std::string& key) {
  if (key.size() != 8) return false;
  for (char c : key) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Reads a text member into `target`; a member of another type is reported and ignored.
void ReadText(const engine::JsonNode& json, const char* key, std::string& target,
              std::string_view source) {
  // An absent member leaves `target` alone without a message, so callers preload it with the value
  // to keep.
  const engine::JsonNode member = json[key];
  if (!member.Exists()) return;
  if (!member.IsString()) {
    engine::Log::Warning(std::string(source) + ": \"" + key + "\" must be a text; ignored.");
    return;
  }
  target = member.Text();
}

}  // namespace

// `fetchTimeoutMs` has no initialiser in the class, so it must be set here.
ServiceSettings::ServiceSettings()
    : fetchTimeoutMs(ServiceTuning::kFetchTimeoutMs),
      otherAppPackage(ServiceTuning::kOtherAppPackage),
      otherAppStorePage(ServiceTuning::kOtherAppStorePage) {}

const ServiceSettings& ServiceSettings::Current() {
  return Installed();
}

// Copies into the one shared object, so references obtained from `Current` earlier see the new
// values.
void ServiceSettings::Install(const ServiceSettings& settings) {
  Installed() = settings;
}

// Matches exactly, case included: "All" gives no value. Keep the names in step with `FillName`.
std::optional<AdFill> ServiceSettings::ParseFill(std::string_view text) {
  if (text == "all") return AdFill::All;
  if (text == "none") return AdFill::None;
  if (text == "no-video") return AdFill::NoVideo;
  return std::nullopt;
}

const char* ServiceSettings::FillName(AdFill fill) {
  switch (fill) {
    case AdFill::All:
      return "all";
    case AdFill::None:
      return "none";
    case AdFill::NoVideo:
      return "no-video";
  }
  return "";
}

ServiceSettings ServiceSettings::ReadFolder(const std::filesystem::path& folder) {
  std::filesystem::path file = folder / kFileName;
  std::error_code error;
  // The error-code overload returns false instead of throwing, so a path that cannot be examined
  // counts as absent and gives the defaults without a warning.
  if (!std::filesystem::exists(file, error)) return ServiceSettings();
  engine::TextFile::Result read = engine::TextFile::Read(file, kMaxSettingsBytes);
  if (!read.ok()) {
    engine::Log::Warning(file.string() + ": " + read.problem +
                         "; the service settings are defaults.");
    return ServiceSettings();
  }
  return FromText(*read.text, file.string());
}

ServiceSettings ServiceSettings::FromText(std::string_view text, std::string_view source) {
  ServiceSettings settings;
  const engine::JsonParseResult parsed = engine::JsonReader::Parse(text);
  if (!parsed.Ok()) {
    engine::Log::Warning(std::string(source) + " is not JSON (" + parsed.error->ToString() +
                         "); the service settings are defaults.");
    return settings;
  }
  const engine::JsonNode& json = parsed.root;
  if (!json.IsObject()) {
    engine::Log::Warning(std::string(source) +
                         " is not a JSON object; the service settings are defaults.");
    return settings;
  }
  ReadText(json, "remote_config", settings.remoteConfig, source);
  // Starts empty so that an absent, wrongly typed or empty "ads" keeps the default and skips the
  // parsing below.
  std::string fill;
  ReadText(json, "ads", fill, source);
  if (!fill.empty()) {
    if (auto parsed = ParseFill(fill)) {
      settings.ads = *parsed;
    } else {
      engine::Log::Warning(std::string(source) + ": \"ads\" is all, none or no-video, not \"" +
                           fill + "\"; ignored.");
    }
  }
  // Any text is accepted here, even an empty one.
  ReadText(json, "network", settings.network, source);
  // Starts from the default key, which passes the check below, so an absent member causes no
  // warning.
  std::string key = settings.appKey;
  ReadText(json, "app_key", key, source);
  if (IsHex8(key)) {
    settings.appKey = key;
  } else {
    engine::Log::Warning(std::string(source) +
                         ": \"app_key\" is 8 hexadecimal characters; ignored.");
  }
  if (const engine::JsonNode timeout = json["fetch_timeout_ms"]; timeout.Exists()) {
    // The type is tested before the value is read. 0 is refused and 120000 still allowed; a
    // refused value leaves the default timeout.
    if (timeout.IsWholeNumber() && timeout.AsInt64() > 0 && timeout.AsInt64() <= 120000) {
      settings.fetchTimeoutMs = static_cast<long>(timeout.AsInt64());
    } else {
      engine::Log::Warning(std::string(source) +
                           ": \"fetch_timeout_ms\" is a whole number from 1 to 120000; ignored.");
    }
  }
  ReadText(json, "other_app_package", settings.otherAppPackage, source);
  // Checked in a copy first, so a refused address does not replace the default.
  std::string storePage = settings.otherAppStorePage;
  ReadText(json, "other_app_store_page", storePage, source);
  // The address goes to the system's opener: only a web page, never a file or a program.
  if (storePage.empty() || storePage.starts_with("https://") || storePage.starts_with("http://")) {
    settings.otherAppStorePage = storePage;
  } else {
    engine::Log::Warning(std::string(source) +
                         ": \"other_app_store_page\" is an http:// or https:// address; ignored.");
  }
  return settings;
}
