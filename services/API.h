#pragma once

#include <string_view>

#include "engine/core/Component.h"

/// Keeps one services object alive for the whole run: a second `API` destroys its own object.
/// It starts the social SDK's initialiser (on its start and on `QuangCao`).
class API : public engine::Component {
 public:
  /// The one live instance.
  static inline API* api = nullptr;
  /// The preference key the Modern entry's `ActiveMode` reads.
  static constexpr std::string_view ActiveModernMap = "ActiveModernMap";

  API() { SetCallbacks(0); }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Starts the social SDK's initialiser again.
  void QuangCao();
};

/// The social SDK's initialiser: there is no social SDK here, so it does nothing further.
class SocialInitializer : public engine::Component {
 public:
  SocialInitializer() { SetCallbacks(0); }
};
