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
  /// Opens the address in the browser.
  virtual void OpenUrl(const std::string& url) = 0;
};

/// Cross-promotion: when Space goes down it starts the publisher's other app, or opens its
/// store page when the app is not there. The package and the store page are settings; with no
/// package set it does nothing. Not placed in the game scene, where Space is the jump key.
class OpenOtherApp : public engine::Component {
 public:
  OpenOtherApp();
  ~OpenOtherApp() override;

  /// Replaces the desktop launcher (which has no apps to start and opens pages with SDL).
  void SetLauncher(std::unique_ptr<AppLauncher> launcher);
  void Update() override;
  /// Starts the other app or opens its store page.
  void Open();
  /// The store page of `package`: `storePage` with the package in its query key `id`.
  static std::string StorePageUrl(std::string_view storePage, std::string_view package);

 private:
  std::unique_ptr<AppLauncher> launcher_;
};
