#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Which house ads can fill a request: all of them, none, or all but the rewarded video.
enum class AdFill { All, None, NoVideo };

/// The services' settings: where remote configuration comes from, which ads fill, the ad
/// network's name and key, the other app of the cross-promotion. Read from the small settings
/// file `services.json` in the data folder; the command line overrides it (`--remote-config`,
/// `--ads`). The program installs them at start; without that the defaults hold.
struct ServiceSettings {
  /// The settings file's name inside the data folder.
  static constexpr std::string_view kFileName = "services.json";

  /// An http:// or https:// address, or the path of a local JSON file; empty: none, so the
  /// cloud suite is unusable in this run.
  std::string remoteConfig;
  AdFill ads = AdFill::All;
  /// The mediation network's name, sent with every ad event.
  std::string network = "house";
  /// The ad network's application key: 8 hexadecimal characters.
  std::string appKey = "5ee1f00d";
  /// How long a remote-configuration fetch may take, in milliseconds.
  long fetchTimeoutMs;
  /// The other app of the cross-promotion and the address of its store page (the package
  /// identifier goes into its query key `id`); an empty package: no cross-promotion.
  std::string otherAppPackage;
  std::string otherAppStorePage;

  ServiceSettings();

  static const ServiceSettings& Current();
  static void Install(const ServiceSettings& settings);

  /// "all", "none", "no-video".
  static std::optional<AdFill> ParseFill(std::string_view text);
  static const char* FillName(AdFill fill);

  /// The settings in `<folder>/services.json`: the defaults for what it does not set. A file
  /// that cannot be read or parsed, or a bad value, is reported with the file's name and the
  /// rest is kept.
  static ServiceSettings ReadFolder(const std::filesystem::path& folder);
  /// The same from a text (`source` names it in messages).
  static ServiceSettings FromText(std::string_view text, std::string_view source);
};
