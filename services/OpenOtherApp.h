#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

/// How the operating system starts another app or opens a web page.
class AppLauncher {
 public:
  virtual ~AppLauncher() = default;
  /// Starts the app with this package identifier; false when there is no such app.
  virtual bool LaunchPackage(std::string_view package) = 0;
  /// Opens the address in the browser; false when it could not.
  virtual bool OpenUrl(const std::string& url) = 0;
};

/// Cross-promotion, behind the "our other app" buttons of the menus: a press starts the
/// publisher's other app, or opens its store page when the app is not there; both are logged.
/// The package and the store page are settings; with no package set there is nothing to
/// promote (`Promoted` is false and the menus leave the buttons out). The buttons are pressed
/// like any other (click, tap, or the menus' press keys on the focused button): a bare Space
/// read would also fire on the press of whichever button had the focus, and in play.
class OpenOtherApp : public engine::Component {
 public:
  OpenOtherApp();
  ~OpenOtherApp() override;

  /// Replaces the desktop launcher (which has no apps to start and opens pages through the
  /// program's address opener).
  void SetLauncher(std::unique_ptr<AppLauncher> launcher);
  /// Whether the settings name an app to promote.
  static bool Promoted();
  /// Starts the other app or opens its store page.
  void Open();
  /// The store page of `package`: `storePage` with the package in its query key `id`.
  static std::string StorePageUrl(std::string_view storePage, std::string_view package);

 private:
  std::unique_ptr<AppLauncher> launcher_;
};
