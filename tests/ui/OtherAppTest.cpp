/*
 * Checks the menu button that leads to another app's store page, with the system's URL opener
 * replaced by one that records addresses. SetUp installs the recorder and TearDown removes it, so
 * nothing is really opened during a test. One test presses the button by mouse and by keys, the
 * other clears the package name and expects no button on either menu page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "tests/ui/UiHarness.h"

using engine::Key;
using ui_testing::LogCount;
using ui_testing::UiHarness;

namespace {

std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  return opened;
}

/// Catches the addresses the game asks the system to open.
class OtherApp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is static and outlives each fixture, so addresses from an earlier test have to be
    // dropped.
    Opened().clear();
    engine::Application::SetUrlOpener([](std::string_view url) {
      Opened().emplace_back(url);
      return true;
    });
  }
  void TearDown() override { engine::Application::SetUrlOpener(nullptr); }

  engine::testing::TempFolder folder;
};

TEST_F(OtherApp, TheMenusButtonOpensTheOtherAppsStorePageByMouseAndByKeys) {
  const std::string page =
      std::string(ServiceTuning::kOtherAppStorePage) + "?id=" + ServiceTuning::kOtherAppPackage;
  UiHarness game(folder.Path());
  game.Run(2);
  ASSERT_TRUE(game.Shown("HomePage/ButtonOtherApp"));
  game.Click("HomePage/ButtonOtherApp");
  EXPECT_EQ(Opened(), std::vector<std::string>{page});
  EXPECT_EQ(LogCount("Open other app's store page " + page), 1);
  EXPECT_EQ(game.currentPage(), "HomePage") << "the menu stays where it was";

  // By keys on the mode page: the corner button is reached from the mode buttons.
  game.Press(Key::Return);
  game.FinishSwitch();
  ASSERT_EQ(game.currentPage(), "ModePage");
  // Four presses at most, so a focus that never arrives fails the assertion below instead of
  // looping forever.
  for (int step = 0; step < 4 && game.FocusedName() != "ButtonOtherApp"; ++step) {
    game.Press(Key::Down);
  }
  ASSERT_EQ(game.FocusedName(), "ButtonOtherApp");
  game.Press(Key::Space);
  EXPECT_EQ(Opened().size(), 2u);
  EXPECT_EQ(game.currentPage(), "ModePage");
}

TEST_F(OtherApp, WithNoAppToPromoteTheMenusHaveNoSuchButton) {
  ServiceSettings settings;
  settings.ads = AdFill::None;
  settings.otherAppPackage.clear();
  UiHarness game(folder.Path(), settings);
  game.Run(2);
  EXPECT_FALSE(game.Shown("HomePage/ButtonOtherApp"));
  EXPECT_FALSE(game.Shown("ModePage/ButtonOtherApp"));
}

}  // namespace
