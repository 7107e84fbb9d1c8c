/*
 * Drives the in-game page and the flow between levels. The setters mirror game values into the top
 * bar, while `FillInformation` reads the hub and the map for the information panel. A level ends
 * in `ShowGameover` or `ShowGameComplete`; the latter reaches `SuccessLevel` directly or through
 * the rate-us buttons, and both ends show the same result popup with different labels. From there
 * `ButtonNext`, `ButtonNewGame` and `ButtonHome` play on or leave. Pausing is shared state made of
 * the hero's `IsPlaying`, the time scale and the pause popup, which have to change together.
 */
#include "ui/GamePage.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/render/TextMesh.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiText.h"
#include "game/GameConfig.h"
#include "game/ManagerController.h"
#include "game/PrefKeys.h"
#include "level/GameMap.h"
#include "level/TextTutorial.h"
#include "player/PlayerController.h"
#include "services/Advertising.h"
#include "services/AnalyticsEvents.h"
#include "ui/PageManager.h"
#include "ui/SoundController.h"

namespace {
/// The store page of this game, opened by the five-star rating.
constexpr const char* kStorePage =
    "https://play.google.com/store/apps/details?id=com.pepperloft.game";
/// The top bar's time pulses to this size each second of the warning.
constexpr float kWarningPulseScale = 1.3f;
constexpr float kWarningPulseSeconds = 0.25f;
/// The Classic game-over banner stays up this long.
constexpr float kGameoverBannerSeconds = 1.0f;

GameMode Mode() {
  return GameMap::Instance ? GameMap::Instance->Mode : ::GameMode::Classic;
}

GameMap* Map() {
  return GameMap::Instance;
}

ManagerController* Hub() {
  return ManagerController::Instance;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void PlayClick() {
  if (SoundController* sound = SoundController::Instance) sound->PlayerSound(sound->Click);
}

void ShowInterstitial() {
  if (Advertising::Instance) Advertising::Instance->ShowInterstitial();
}

void ShowBanner() {
  if (Advertising::Instance) Advertising::Instance->ShowBanner();
}

// The buffer holds 127 bytes plus the terminator and longer output is cut. The limit counts bytes,
// and a Chinese character takes three in UTF-8. Values must match the format as in printf.
std::string Format(const char* format, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}
}  // namespace

void GamePage::Awake() {
  ClaimInstance();
}

void GamePage::OnDestroy() {
  ReleaseInstance();
}

std::string GamePage::GameMode() {
  switch (Mode()) {
    case ::GameMode::Classic:
      return "Classic";
    case ::GameMode::Troll:
      return "Troll";
    case ::GameMode::Modern:
      return "Modern";
    default:
      return "";
  }
}

// Classic has no level list of its own here, so it goes back to the mode page, as does any
// unlisted mode.
const char* GamePage::SelectionPage() {
  switch (Mode()) {
    case ::GameMode::Troll:
      return "TrollLevelPage";
    case ::GameMode::Modern:
      return "ModernLevelPage";
    default:
      return "ModePage";
  }
}

void GamePage::ChangeButtonText(engine::GameObject* button, std::string_view text) {
  if (!button) return;
  if (auto* label = button->GetComponentInChildren<engine::UiText>(true)) label->text = text;
}

void GamePage::SetText(engine::UiText* text, std::string value) {
  if (text) text->text = std::move(value);
}

// At 31 seconds the time looks normal, at 30 the warning begins. A later call with a higher value
// clears the flag, and `Update` then turns the text white again.
void GamePage::SetTimePlay(int seconds) {
  shownTime = seconds;
  SetText(TextTime, std::to_string(seconds));
  bool warning = seconds <= kTimeWarningSeconds;
  if (TextTime && warning) {
    // Each second of the warning beats once, so the last seconds cannot be missed.
    engine::Transform& t = TextTime->transform();
    // Ending the previous pulse and restoring full size keeps an interrupted beat from becoming
    // the start size of the next. Both halves take 0.5 s together, so a beat fits within its
    // second.
    engine::Tween::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    engine::Tween::Scale(t, {kWarningPulseScale, kWarningPulseScale, 1}, kWarningPulseSeconds)
        .SetLoops(2, engine::LoopType::Yoyo);
  }
  timeWarning_ = warning;
}

void GamePage::Update() {
  // Runs before the check for `TextTime`, so the hints work on a page without a time display.
  ShowHint();
  if (!TextTime) return;
  TextTime->color = timeWarning_ ? engine::Color::FromBytes(255, 80, 60) : engine::Color::White();
}

// Mirrors the tutorial's text every frame, so a changed hint needs no notification. The world text
// is switched off only when there is a panel to replace it; without `HintPanel` it stays as it is.
void GamePage::ShowHint() {
  TextTutorial* hint = TextTutorial::Instance;
  bool shown = hint && hint->_view && hint->gameObject().activeInHierarchy();
  if (HintPanel && HintPanel->activeSelf() != shown) HintPanel->SetActive(shown);
  if (!shown || !HintPanel) return;
  // The panel says it where the world text would sit over the hero or the controls.
  if (hint->_view->enabled()) hint->_view->SetEnabled(false);
  if (HintText) {
    // One line on the panel: the world text's breaks follow a space already.
    std::string text = hint->_view->text;
    // Removing the breaks without adding a space turns "Jump \nhere" into "Jump here".
    std::erase(text, '\n');
    HintText->text = text;
  }
}

void GamePage::SetScore(int score) {
  shownScore = score;
  SetText(TextScore, Format("分数: %d", score));
}

void GamePage::SetCoin(int coin) {
  shownCoin = coin;
  SetText(TextCoin, std::to_string(coin));
}

void GamePage::SetLive(int live) {
  shownLive = live;
  SetText(TextLive, std::to_string(live));
}

// Reports a level start on each call, so code that only needs the label drawn uses
// `ShowLevelLabel` instead.
void GamePage::SetTextMap(int map, int level) {
  ShowLevelLabel(map, level);
  engine::Log::Info("Calling set text map.......");
  AnalyticsEvents::Progression(Analytics::ProgressionStatus::Start, GameMode(), level);
}

// Classic names world and level, such as "2 - 3"; the other modes have one running list, so `map`
// is ignored and Troll level 3 reads "Tr - 3".
void GamePage::ShowLevelLabel(int map, int level) {
  switch (Mode()) {
    case ::GameMode::Classic:
      SetText(TextMap, Format("%d - %d", map, level));
      SetText(TextMode, "Classic");
      break;
    case ::GameMode::Troll:
      SetText(TextMap, Format("%s - %d", "Tr", level));
      SetText(TextMode, "Troll");
      break;
    case ::GameMode::Modern:
      SetText(TextMap, Format("%s - %d", "关卡", level));
      SetText(TextMode, "Modern");
      break;
    default:
      break;
  }
}

// Reads the hub and map at the moment of the call, so changes to lives, coins or level must come
// before it. Without a hub the values are 0, without a map the level is 1 - 1.
void GamePage::FillInformation() {
  ++informationShown;
  ManagerController* hub = Hub();
  GameMap* map = Map();
  int coins = hub ? hub->Coin : 0;
  int lives = hub ? hub->Live : 0;
  int time = hub ? hub->TimePlay : 0;
  int world = map ? map->Map : 1;
  int level = map ? map->Level : 1;
  // Past a Troll or Modern list's last level there is no level to name: the last one won.
  if (map && map->IsHoanTat && Mode() != ::GameMode::Classic) level -= 1;
  SetText(TxtMinion, Format("仆从\n%d", 1));
  // Pads to five digits: 42 coins read X00042.
  SetText(TxtCoin, Format("X%05d", coins));
  SetText(TxtLive, std::to_string(lives));
  switch (Mode()) {
    case ::GameMode::Troll:
      SetText(TxtWorld, Format("%s - %d", "恶鬼 ", level));
      SetText(TxtBigWorld, Format("世界 %s - %d", "恶鬼 ", level));
      break;
    case ::GameMode::Modern:
      SetText(TxtWorld, Format("%s - %d", "关卡 ", level));
      SetText(TxtBigWorld, Format("世界 %s - %d", "关卡 ", level));
      break;
    default:
      SetText(TxtWorld, Format("经典 %d - %d", world, level));
      SetText(TxtBigWorld, Format("世界 %d - %d", world, level));
      break;
  }
  SetText(TxtTime, Format("时间 %d", time));
}

void GamePage::ShowInfor() {
  FillInformation();
}

void GamePage::UpdateInfor() {
  // The countdown stops before the time is read, so the panel shows the value the level ended
  // with.
  if (ManagerController* hub = Hub()) hub->StopCountTime();
  FillInformation();
}

void GamePage::ShowPage() {
  // Popups left open by an earlier visit are closed before the page appears.
  SetActive(GameoverPopop, false);
  SetActive(PausePopup, false);
  SetActive(CompletePopop, false);
  BasePage::ShowPage();
  ShowModeParts();
  UpdateInfor();
}

void GamePage::ShowModeParts() {
  if (Mode() == ::GameMode::Classic) {
    ChangeButtonText(ButtonHomeObj, "<<选择模式");
    ChangeButtonText(NewGameObj, "<<新游戏>>");
  } else {
    ChangeButtonText(ButtonHomeObj, "<<选择关卡");
    ChangeButtonText(NewGameObj, "<<重新开始>>");
  }
  // Modern levels show no lives.
  SetActive(LiveBg, Mode() != ::GameMode::Modern);
}

void GamePage::ShowResultPopup() {
  SetActive(GameoverPopop, true);
}

bool GamePage::paused() const {
  return PausePopup && PausePopup->activeSelf();
}

void GamePage::ButtonPauseClick() {
  Pause(true);
}

void GamePage::PauseInBackground() {
  if (Pause(false)) engine::Log::Info("The game is paused while the app is in the background.");
}

// Acts only on a level in play. Since pausing clears `IsPlaying`, a second call, such as losing
// focus with the popup already up, returns false and changes nothing.
bool GamePage::Pause(bool withAdvertisement) {
  PlayerController* hero = PlayerController::Instance;
  if (!gameObject().activeInHierarchy() || !hero || !hero->IsPlaying ||
      !hero->gameObject().activeInHierarchy()) {
    return false;
  }
  if (withAdvertisement) ShowInterstitial();
  hero->IsPlaying = false;
  // Stops scaled time; effects that must move on the popup need unscaled tweens.
  engine::Time::SetTimeScale(0);
  SetActive(PausePopup, true);
  PlayClick();
  SetText(TextButtonHomeInPause, Mode() == ::GameMode::Classic ? "返回选择模式" : "返回选择关卡");
  return true;
}

// Undoes the three changes of `Pause`; leaving one out would show a running level under a popup or
// a frozen one without it.
void GamePage::ButtonContinueClick() {
  if (PlayerController* hero = PlayerController::Instance) hero->IsPlaying = true;
  engine::Time::SetTimeScale(1);
  SetActive(PausePopup, false);
  PlayClick();
}

void GamePage::ButtonBackHomeFromPausePopup() {
  // Time stays frozen here; in this page `ButtonContinueClick` and `ButtonHomeInPauseClick` start
  // it again.
  engine::Time::SetTimeScale(0);
  PlayClick();
}

void GamePage::ButtonHomeInPauseClick() {
  // The page change comes first: if it fails, the level stays paused and untouched.
  if (!PageManager::Instance || !PageManager::Instance->ShowPage(SelectionPage(), true)) return;
  // Time must run again before the menus or the next level need it, as the scale is global.
  engine::Time::SetTimeScale(1);
  if (PlayerController* hero = PlayerController::Instance) {
    hero->ResetPlayer(false);
    hero->gameObject().SetActive(false);
  }
  if (Map()) Map()->ResetMap();
  ShowBanner();
}

// Saves the run, sets up the popup for a retry and reports the failure. Outside Classic the
// restart button is hidden, because the continue button already carries the restart label.
void GamePage::ShowGameover() {
  ++gameoverShown;
  if (PlayerController* hero = PlayerController::Instance) hero->gameObject().SetActive(false);
  ManagerController* hub = Hub();
  GameMap* map = Map();
  int level = map ? map->Level : 0;
  std::string label = TextMap ? TextMap->text : "";
  if (Mode() == ::GameMode::Classic && hub) {
    hub->SaveGame();
    // With no lives left the run starts over: the hub is reset before `UpdateInfor`, so the panel
    // shows the fresh values. The banner is a sequence of its own, and the result popup does not
    // wait for it.
    if (hub->Live <= 0) {
      hub->Reset();
      StartSequence(ViewGameover(), "ViewGameover");
    }
    engine::Log::Info("gameover_classic " + label);
    AnalyticsEvents::GameOverClassic(map ? map->Map : 0, TxtWorld ? TxtWorld->text : "");
  }
  // Troll lives are stored under a key for the level, apart from the Classic save.
  if (Mode() == ::GameMode::Troll && hub) engine::Prefs::SetInt(TrollLiveKey(level), hub->Live);
  if (Mode() == ::GameMode::Classic) {
    SetActive(NewGameObj, true);
    ChangeButtonText(ButtonContinue, "继续>>");
  } else {
    SetActive(NewGameObj, false);
    ChangeButtonText(ButtonContinue, "重新开始>>");
    std::string mode = TextMode ? TextMode->text : "";
    engine::Log::Info("gameover " + mode + "-" + std::to_string(level));
    AnalyticsEvents::GameOverMode(mode, TxtWorld ? TxtWorld->text : "");
  }
  UpdateInfor();
  ShowResultPopup();
  engine::Log::Info("Game over ................");
  AnalyticsEvents::Progression(Analytics::ProgressionStatus::Fail, GameMode(), level);
}

engine::Sequence GamePage::ViewGameover() {
  if (Hub()) Hub()->CanShowAds = true;
  SetActive(ClassicGameover, true);
  co_await engine::WaitSeconds{kGameoverBannerSeconds};
  SetActive(ClassicGameover, false);
}

// Either offers the rating or finishes the level at once. With a rate of 3, a stored count of 3 or
// 6 brings the panel, unless the player has already rated; other counts show an advertisement and
// go on.
void GamePage::ShowGameComplete() {
  ++gameCompleteShown;
  engine::Log::Info("ShowGameComplete............");
  int n = engine::Prefs::GetInt(PrefKeys::kNumSuccess, 1);
  int every = GameConfig::ShowRateUsPanelAfterEveryLevel();
  // A count below 1 cannot divide the completions: the panel is then never offered.
  bool ask = every >= 1 && engine::Prefs::GetInt(PrefKeys::kRateUs, 0) == 0 && n % every == 0;
  if (ask) {
    SetActive(RateUsPanel, true);
    // The level is not counted yet: each of the panel's three handlers calls `SuccessLevel`.
    return;
  }
  ShowInterstitial();
  SuccessLevel();
}

void GamePage::Rate14() {
  SetActive(RateUsPanel, false);
  engine::Prefs::SetInt(PrefKeys::kRateUs, 1);
  SuccessLevel();
}

void GamePage::Rate5() {
  engine::Prefs::SetInt(PrefKeys::kRateUs, 1);
  SetActive(RateUsPanel, false);
  // The result is stored and shown before the store page is tried, so a failed opening costs no
  // progress.
  SuccessLevel();
  bool opened = engine::Application::OpenUrl(kStorePage);
  engine::Log::Info(std::string("Open store page ") + kStorePage + (opened ? "" : " (not opened)"));
}

// Leaves the rated mark unset, so the panel can come back at a later completion.
void GamePage::CloseRateUsPopup() {
  SetActive(RateUsPanel, false);
  SuccessLevel();
}

// Books a completed level. The order matters: the map advances first, then points and coins become
// lives and are saved, and only then does the panel read them.
void GamePage::SuccessLevel() {
  engine::Prefs::SetInt(PrefKeys::kNumSuccess, engine::Prefs::GetInt(PrefKeys::kNumSuccess, 0) + 1);
  // Kept from before `NextLevel`, so the log names the level just finished.
  std::string label = TextMap ? TextMap->text : "";
  GameMap* map = Map();
  if (map) map->NextLevel();
  ManagerController* hub = Hub();
  if (Mode() == ::GameMode::Classic && hub) {
    // Each 15000 points and each 100 coins give a life and the rest is kept: 32000 points and 250
    // coins add 2 + 2 lives and leave 2000 points and 50 coins.
    hub->Live += hub->Score / 15000;
    hub->Score %= 15000;
    hub->Live += hub->Coin / 100;
    hub->Coin %= 100;
    hub->SaveGame();
  }
  if (PlayerController* hero = PlayerController::Instance) hero->gameObject().SetActive(false);
  UpdateInfor();
  // Needed because an earlier game over outside Classic hides this button.
  SetActive(NewGameObj, true);
  if (Mode() == ::GameMode::Classic) {
    ChangeButtonText(ButtonContinue, "继续>>");
  } else {
    ChangeButtonText(NewGameObj, "<<重新开始>>");
    ChangeButtonText(ButtonContinue, "下一关>>");
  }
  ShowResultPopup();
  engine::Log::Info("complete_level " + label);
  AnalyticsEvents::CompletedLevel(TextMode ? TextMode->text : "", map ? map->Map : 0, label);
  AnalyticsEvents::Progression(Analytics::ProgressionStatus::Complete, GameMode(),
                               map ? map->Level : 0);
}

// Starts the level the map stands on. `ButtonNewGame` and the coin continue also end here, so they
// must set up the map and their flags before calling it.
void GamePage::ButtonNext() {
  engine::Prefs::SetInt(PrefKeys::kFirstRun, 1);
  PlayClick();
  SetActive(GameoverPopop, false);
  if (Map()) Map()->Play();
}

void GamePage::ButtonNewGame() {
  GameMap* map = Map();
  if (Mode() == ::GameMode::Classic) {
    if (Hub()) Hub()->Reset();
    engine::Prefs::SetInt(PrefKeys::kClassicMap, 1);
    if (map) map->Map = engine::Prefs::GetInt(PrefKeys::kClassicMap, 1);
  } else if (map && map->Level > 0) {
    // This button is offered after a completion, when `NextLevel` has already run; going from
    // level 5 back to 4 replays the one just finished. Level 0 is not lowered.
    map->Level -= 1;
  }
  ButtonNext();
}

void GamePage::ButtonHome() {
  // Nothing is reset unless the selection page really opens, so a failed change leaves the result
  // popup usable.
  if (!PageManager::Instance || !PageManager::Instance->ShowPage(SelectionPage(), true)) return;
  ShowBanner();
  if (PlayerController* hero = PlayerController::Instance) hero->ResetPlayer(false);
  // The level is over: nothing of it keeps running behind the menus.
  if (Map()) {
    Map()->ResetMap();
    // Leaving the mode's last level for the menus leaves the mode's end behind too: the next
    // level chosen goes on to the one after it, not back to the mode page.
    Map()->IsHoanTat = false;
  }
}
