/*
 * Tries to start another app and falls back to opening its store page, taking both from the
 * current settings. `Open` stops at the first step that settles the matter: no package, a
 * successful launch, or no store page. The system calls go through a replaceable launcher; the
 * default one starts no apps, so with it `Open` goes on to the store page.
 */
#include "services/OpenOtherApp.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "services/ServiceSettings.h"

namespace {

class DesktopLauncher : public AppLauncher {
 public:
  bool LaunchPackage(std::string_view) override { return false; }
  bool OpenUrl(const std::string& url) override { return engine::Application::OpenUrl(url); }
};

std::string QueryEscaped(std::string_view text) {
  std::string escaped;
  // `unsigned char` matters: `isalnum` is undefined for negative values other than EOF, and each
  // escape must show one byte. A space becomes %20, and a two-byte UTF-8 letter becomes two
  // escapes.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

OpenOtherApp::OpenOtherApp() : launcher_(std::make_unique<DesktopLauncher>()) {
  SetCallbacks(0);
}

OpenOtherApp::~OpenOtherApp() = default;

// Takes ownership; `Open` calls the launcher without a null check, so it must not be null.
void OpenOtherApp::SetLauncher(std::unique_ptr<AppLauncher> launcher) {
  launcher_ = std::move(launcher);
}

bool OpenOtherApp::Promoted() {
  return !ServiceSettings::Current().otherAppPackage.empty();
}

std::string OpenOtherApp::StorePageUrl(std::string_view storePage, std::string_view package) {
  std::string url(storePage);
  url += url.find('?') == std::string::npos ? "?id=" : "&id=";
  return url + QueryEscaped(package);
}

void OpenOtherApp::Open() {
  const ServiceSettings& settings = ServiceSettings::Current();
  if (settings.otherAppPackage.empty()) {
    engine::Log::Info("No other app is set for cross-promotion.");
    return;
  }
  if (launcher_->LaunchPackage(settings.otherAppPackage)) {
    engine::Log::Info("Open other app " + settings.otherAppPackage);
    return;
  }
  if (settings.otherAppStorePage.empty()) {
    engine::Log::Info("Other app " + settings.otherAppPackage +
                      " is not installed; no store page is set.");
    return;
  }
  std::string url = StorePageUrl(settings.otherAppStorePage, settings.otherAppPackage);
  bool opened = launcher_->OpenUrl(url);
  engine::Log::Info("Open other app's store page " + url + (opened ? "" : " (not opened)"));
}
