/*
 * Sends the start screen's name to analytics when the component starts, and other names on
 * request.
 */
#include "services/ScreenTracker.h"

#include "services/Analytics.h"
#include "services/AnalyticsEvents.h"

void ScreenTracker::Start() {
  LogScreen(AnalyticsEvents::kStartScreen);
}

void ScreenTracker::LogScreen(std::string_view screen) {
  Analytics::ScreenView(screen);
}
