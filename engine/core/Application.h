#pragma once

#include <string_view>

namespace engine {

/// What game code asks of the program around it: to end the run, or to open a web address
/// with the system's browser or store. The program polls `quitRequested` once a frame and
/// installs the opener (the window's SDL one; none headless, where the request is only logged).
class Application {
 public:
  using UrlOpener = bool (*)(std::string_view url);

  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  /// Forgets a quit request (a new run in the same process, tests).
  static void ResetQuit() { quitRequested_ = false; }

  static void SetUrlOpener(UrlOpener opener) { opener_ = opener; }
  /// Opens `url` through the installed opener; false when there is none or it failed.
  static bool OpenUrl(std::string_view url) { return opener_ && opener_(url); }

 private:
  static inline bool quitRequested_ = false;
  static inline UrlOpener opener_ = nullptr;
};

}  // namespace engine
