/*
 * Lays the running game's UI out at two screen sizes and checks that texts fit their boxes and
 * that the front screen's buttons stay on screen and apart. The first test walks through pages and
 * popups, writes long texts into their labels and calls ExpectTidy at each stop, which hands every
 * text to ExpectFits. The second test compares the interstitial's countdown with the area inside
 * its card's frame. A layout pass reads the scene as it stands at that moment, so the first test
 * ends each page switch and sets its texts before it measures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/TextCache.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "services/Advertising.h"
#include "tests/ui/UiHarness.h"
#include "ui/MenuScreen.h"

using ui_testing::UiHarness;

namespace {

/// The screens a player meets: the desktop window, and a phone held sideways (2400x1080,
/// whose 16:9 middle of 1920x1080 holds the pages).
constexpr engine::Vec2 kSizes[] = {{1280, 720}, {1920, 1080}};

class Layout : public ::testing::Test {
 protected:
  /// Every text shown now fits its box (a one-line label on one line) and the buttons of the
  /// screen in front neither overlap nor leave the screen, at every size.
  void ExpectTidy(UiHarness& game, const std::string& where) {
    for (engine::Vec2 size : kSizes) {
      SCOPED_TRACE(where + " at " + std::to_string(int(size.x)) + "x" +
                   std::to_string(int(size.y)));
      // A separate pass per size lays out the same scene, so the game doesn't have to be restarted
      // or its state changed between sizes.
      engine::UiLayoutPass layout;
      layout.Build(game.scene(), size);
      std::vector<const engine::UiElement*> buttons;
      for (const engine::UiElement& element : layout.elements()) {
        if (auto* text = dynamic_cast<const engine::UiText*>(element.graphic)) {
          ExpectFits(*text, element);
        }
        // Texts are checked on all laid-out elements, but buttons only if they can be pressed and
        // belong to the front screen. A page under a popup still has its buttons in the layout,
        // and those may well lie beneath the popup's own.
        if (element.button && element.button->interactable &&
            element.object->GetComponentInParent<MenuScreen>() == MenuScreen::Front()) {
          buttons.push_back(&element);
        }
      }
      for (size_t i = 0; i < buttons.size(); ++i) {
        const engine::ScreenRect& a = buttons[i]->rect;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= size.x && a.y + a.h <= size.y)
            << buttons[i]->object->name() << " leaves the screen";
        // Starting at i + 1 compares each pair once and keeps a button from being compared with
        // itself.
        for (size_t j = i + 1; j < buttons.size(); ++j) {
          engine::ScreenRect both = a.Intersect(buttons[j]->rect);
          // An overlap needs both a positive width and a positive height, so buttons that merely
          // share an edge pass.
          EXPECT_TRUE(both.w <= 0 || both.h <= 0)
              << buttons[i]->object->name() << " and " << buttons[j]->object->name() << " overlap";
        }
      }
    }
  }
  static void ExpectFits(const engine::UiText& text, const engine::UiElement& element) {
    if (text.text.empty()) return;
    // The size is rounded to whole pixels before measuring: a font size of 30 at 1.25 pixels per
    // unit is 37.5 and is measured at 38.
    int pixels = static_cast<int>(std::lround(text.fontSize * element.pixelsPerUnit));
    engine::TextCache& cache = engine::TextCache::Shared();
    const std::string& name = text.gameObject().name();
    // A text without a line break is held to the box's width on a single line. One with a break is
    // measured with the box's width as its wrap width, and then only its height is checked.
    if (text.text.find('\n') == std::string::npos) {
      EXPECT_LE(cache.Measure(text.text, pixels, 0).x, element.rect.w)
          << name << " \"" << text.text << "\" does not fit on one line";
    } else {
      int wrap = static_cast<int>(std::lround(element.rect.w));
      EXPECT_LE(cache.Measure(text.text, pixels, wrap).y, element.rect.h)
          << name << " \"" << text.text << "\" runs out of its box";
    }
  }
  void SetText(UiHarness& game, std::string_view path, const char* text) {
    game.Get(path).GetComponentInChildren<engine::UiText>(true)->text = text;
  }

  engine::testing::TempFolder folder;
};

TEST_F(Layout, EveryLabelFitsAndNoButtonsOverlapOnEveryPageAndPopup) {
  // Without a usable font the widths could come out as zero and every fit check below would pass
  // without testing anything, so the test stops here.
  ASSERT_GT(engine::TextCache::Shared().Measure("NEW GAME>>", 30, 0).x, 0) << "no font";
  UiHarness game(folder.Path());
  game.Run(2);
  ExpectTidy(game, "home page");
  game.Click("HomePage/ButtonSettings");
  game.FinishSwitch();
  ExpectTidy(game, "settings page");
  game.Press(engine::Key::Escape);
  game.FinishSwitch();
  game.Click("HomePage/ButtonPlay");
  game.FinishSwitch();
  ExpectTidy(game, "mode page");
  for (const char* list : {"ButtonTroll", "ButtonModern"}) {
    game.Click(std::string("ModePage/") + list);
    game.FinishSwitch();
    ExpectTidy(game, list);
    // Back to the mode page, where the next list's button is clicked.
    game.Press(engine::Key::Escape);
    game.FinishSwitch();
  }

  // The result popup with the longest texts the game writes into it, each label it can have.
  game.Click("ModePage/ButtonClassic");
  game.FinishSwitch();
  const char* kResult = "GamePage/GameoverPopop/Pannel/";
  auto result = [&](const char* child) { return std::string(kResult) + child; };
  SetText(game, result("TxtBigWorld"), "世界 8 - 4");
  SetText(game, result("TxtWorld"), "关卡  - 80");
  SetText(game, result("TxtCoin"), "X00099");
  SetText(game, result("TxtTime"), "时间 300");
  SetText(game, result("TxtLive"), "999");
  struct Labels {
    const char* home;
    const char* newGame;
    const char* next;
  };
  const Labels labels[] = {
      {"<<选择模式", "NEW GAME>>", "NEW GAME>>"},
      {"<<选择模式", "<<新游戏>>", "继续>>"},
      {"<<选择关卡", "<<重新开始>>", "下一关>>"},
      {"<<选择关卡", "<<重新开始>>", "重新开始>>"},
  };
  // A fresh store leaves this button hidden, so it is switched on to be measured beside its
  // neighbours.
  game.Get(result("ButtonNewGame")).SetActive(true);
  for (const Labels& l : labels) {
    SetText(game, result("ButtonHome"), l.home);
    SetText(game, result("ButtonNewGame"), l.newGame);
    SetText(game, result("ButtonNext"), l.next);
    ExpectTidy(game, std::string("result popup with ") + l.next);
  }

  // In play: the top bar with its widest figures, then each popup over it.
  game.Click(result("ButtonNext"));
  game.Run(30);
  ASSERT_TRUE(game.hero().IsPlaying);
  SetText(game, "GamePage/TopBar/TextMap", "关卡 - 80");
  SetText(game, "GamePage/TopBar/TextScore", "分数: 9999999");
  SetText(game, "GamePage/TopBar/TextTime", "300");
  SetText(game, "GamePage/TopBar/TextCoin", "99");
  SetText(game, "GamePage/TopBar/LiveBg/TextLive", "999");
  // No frame runs between writing these texts and measuring them, so the game's own updates can't
  // replace the wide figures first.
  ExpectTidy(game, "top bar");
  game.Press(engine::Key::Escape);
  ASSERT_TRUE(game.Shown("GamePage/PausePopup"));
  for (const char* back : {"返回选择模式", "返回选择关卡"}) {
    SetText(game, "GamePage/PausePopup/Pannel/ButtonHome", back);
    ExpectTidy(game, std::string("pause popup with ") + back);
  }
  game.Press(engine::Key::Escape);
  struct Popup {
    const char* path;
    const char* name;
  };
  const Popup popups[] = {
      {"GamePage/RateUsPanel", "rate-us panel"},
      {"GamePage/ContinuePopup", "continue popup"},
      {"GamePage/ClassicGameover", "game-over banner"},
  };
  for (const Popup& popup : popups) {
    // The popups are switched on directly instead of being reached through play, and each is
    // switched off again before the next so that they are measured one at a time.
    game.Get(popup.path).SetActive(true);
    // The std::string makes this a comparison of characters; two const char pointers would be
    // compared by address.
    if (std::string(popup.name) == "continue popup") {
      game.Get("GamePage/ContinuePopup/Pannel/ButtonVideo").SetActive(true);
      game.Get("GamePage/ContinuePopup/Pannel/ButtonCoin").SetActive(true);
    }
    game.Run(1);
    ExpectTidy(game, popup.name);
    game.Get(popup.path).SetActive(false);
  }
}

TEST_F(Layout, TheInterstitialCountdownIsWrittenOnThePaperClearOfTheFrame) {
  UiHarness game(folder.Path(), AdFill::All);
  // RunUntil's result must not be negative: the ad has to become available within 600 frames, or
  // the click below would have no interstitial to bring up.
  ASSERT_GE(game.RunUntil([] { return Advertising::Instance->IsInterstitialAvailable(); }, 600), 0);
  game.Click("HomePage/ButtonPlay");
  engine::GameObject* ads = game.scene().Find("HouseAds");
  ASSERT_NE(ads, nullptr);
  engine::Transform* cardNode = ads->transform().Find("Interstitial/Card");
  engine::Transform* waitNode = ads->transform().Find("Interstitial/Card/Wait");
  ASSERT_TRUE(cardNode && waitNode);
  ASSERT_TRUE(waitNode->gameObject().activeInHierarchy()) << "the interstitial counts down";
  for (engine::Vec2 size : kSizes) {
    SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    engine::UiLayoutPass layout;
    layout.Build(game.scene(), size);
    const engine::UiElement* card = layout.Find(cardNode->gameObject());
    const engine::UiElement* wait = layout.Find(waitNode->gameObject());
    ASSERT_TRUE(card && wait);
    auto* frame = dynamic_cast<const engine::UiImage*>(card->graphic);
    ASSERT_TRUE(frame && frame->sliced);
    const float scale = frame->BorderPixelScale(card->pixelsPerUnit);
    // The paper is the card less its borders, which are scaled to screen pixels first. With a card
    // at x 100 and 400 wide, side borders of 20 and a scale of 1.5, it starts at 130 and is 340
    // wide, ending at 470.
    const engine::ScreenRect paper{
        card->rect.x + frame->borders.left * scale, card->rect.y + frame->borders.top * scale,
        card->rect.w - (frame->borders.left + frame->borders.right) * scale,
        card->rect.h - (frame->borders.top + frame->borders.bottom) * scale};
    // The widest count's ink, centred in its box as the text is drawn.
    auto* text = dynamic_cast<const engine::UiText*>(wait->graphic);
    ASSERT_NE(text, nullptr);
    int pixels = static_cast<int>(std::lround(text->fontSize * wait->pixelsPerUnit));
    engine::Vec2 ink = engine::TextCache::Shared().Measure("3", pixels, 0);
    // Half of the spare width goes on each side: ink 20 wide in a box 60 wide at x 200 starts at
    // 220.
    const float left = wait->rect.x + (wait->rect.w - ink.x) / 2;
    const float top = wait->rect.y + (wait->rect.h - ink.y) / 2;
    EXPECT_GE(left, paper.x);
    EXPECT_GE(top, paper.y);
    EXPECT_LE(left + ink.x, paper.x + paper.w);
    EXPECT_LE(top + ink.y, paper.y + paper.h);
  }
}

}  // namespace
