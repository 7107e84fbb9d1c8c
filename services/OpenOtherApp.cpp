#include "services/OpenOtherApp.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "services/ServiceSettings.h"

namespace {

class DesktopLauncher : public AppLauncher {
 public:
  bool LaunchPackage(std::string_view) override { return false; }
  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("Cannot open " + url);
  }
};

std::string QueryEscaped(std::string_view text) {
  std::string escaped;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      escaped += hex;
    }
  }
  return escaped;
}

}  // namespace

OpenOtherApp::OpenOtherApp() : launcher_(std::make_unique<DesktopLauncher>()) {}

OpenOtherApp::~OpenOtherApp() = default;

void OpenOtherApp::SetLauncher(std::unique_ptr<AppLauncher> launcher) {
  launcher_ = std::move(launcher);
}

void OpenOtherApp::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) Open();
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
  if (launcher_->LaunchPackage(settings.otherAppPackage)) return;
  if (settings.otherAppStorePage.empty()) return;
  launcher_->OpenUrl(StorePageUrl(settings.otherAppStorePage, settings.otherAppPackage));
}
