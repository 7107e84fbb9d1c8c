#pragma once

#include <string>
#include <string_view>
#include "engine/core/SceneInstance.h"

#include "engine/core/Sequence.h"
#include "ui/BasePage.h"

namespace engine {
class GameObject;
class Transform;
class UiText;
}  // namespace engine
class ContinuePage;

/// The in-game page: the top bar (mode, time, level, coins, score, lives), the level
/// information panel, the pause popup, the result popup that serves for game over, level
/// complete and the Classic start dialog, the Classic game-over banner and the rate-us panel.
/// It decides what follows the end of a level.
class GamePage : public BasePage, public engine::SceneInstance<GamePage> {
 public:
  /// The top bar's time turns to a warning for the last seconds of a level.
  static constexpr int kTimeWarningSeconds = 30;

  // Scene-configured widgets and objects.
  engine::GameObject* ClassicGameover = nullptr;
  engine::UiText* TextMode = nullptr;
  engine::UiText* TextTime = nullptr;
  engine::UiText* TextMap = nullptr;
  engine::UiText* TextCoin = nullptr;
  engine::UiText* TextScore = nullptr;
  engine::UiText* TextLive = nullptr;
  engine::GameObject* LiveBg = nullptr;
  engine::GameObject* PausePopup = nullptr;
  ContinuePage* ContinuePopup = nullptr;
  engine::GameObject* CompletePopop = nullptr;
  engine::UiText* TxtMinion = nullptr;
  engine::UiText* TxtCoin = nullptr;
  engine::UiText* TxtWorld = nullptr;
  engine::UiText* TxtBigWorld = nullptr;
  engine::UiText* TxtTime = nullptr;
  engine::UiText* TxtLive = nullptr;
  engine::GameObject* GameoverPopop = nullptr;
  engine::GameObject* NewGameObj = nullptr;
  engine::GameObject* ButtonContinue = nullptr;
  engine::GameObject* ButtonHomeObj = nullptr;
  engine::UiText* TextButtonHomeInPause = nullptr;
  engine::GameObject* RateUsPanel = nullptr;
  /// The readable panel the tutorial hints show on, in place of the text in the world.
  engine::GameObject* HintPanel = nullptr;
  engine::UiText* HintText = nullptr;
  /// Pulsed by the hub when Modern points turn into coins.
  engine::Transform* ScoreTextTransform = nullptr;
  engine::Transform* CoinTextTransform = nullptr;

  GamePage() { SetCallbacks(kUpdate); }
  void Awake() override;
  void OnDestroy() override;
  /// Keeps the time's warning look in step with the time left, and the hint panel with the
  /// tutorial hint shown.
  void Update() override;

  /// "Classic", "Troll", "Modern" by the map's mode; empty otherwise.
  static std::string GameMode();
  /// The text of the first text widget under `button`.
  static void ChangeButtonText(engine::GameObject* button, std::string_view text);

  // The top bar.
  void SetTimePlay(int seconds);
  void SetScore(int score);
  void SetCoin(int coin);
  void SetLive(int live);
  /// The mode and level in the top bar, and the level's start logged and reported.
  void SetTextMap(int map, int level);
  /// Only the mode and level in the top bar (under the Classic start dialog, the run it offers).
  void ShowLevelLabel(int map, int level);
  /// Fills the information panel.
  void ShowInfor();
  /// Fills the information panel and stops the level's countdown.
  void UpdateInfor();

  void ShowPage() override;
  /// The parts of the page that follow the mode: the result popup's back and restart labels,
  /// the lives in the top bar (not in Modern). Also for a level started without the menus.
  void ShowModeParts();

  // The end of a level.
  void ShowGameover();
  void ShowGameComplete();
  void SuccessLevel();
  /// Shows the result popup (the mode page uses it as the Classic start dialog).
  void ShowResultPopup();

  // The buttons.
  void ButtonPauseClick();
  /// The app lost the player (focus, background): a level in play pauses with its popup, and
  /// no advertisement comes.
  void PauseInBackground();
  void ButtonContinueClick();
  void ButtonBackHomeFromPausePopup();
  void ButtonHomeInPauseClick();
  void ButtonNext();
  void ButtonNewGame();
  void ButtonHome();
  void Rate14();
  void Rate5();
  void CloseRateUsPopup();

  /// Whether the pause popup is up.
  bool paused() const;

  // What was shown last, for the program's end checks and for tests.
  int shownCoin = 0;
  int shownScore = 0;
  int shownLive = 0;
  int shownTime = 0;
  int informationShown = 0;
  int gameCompleteShown = 0;
  int gameoverShown = 0;

 private:
  engine::Sequence ViewGameover();
  /// Pauses a level in play; false when none is.
  bool Pause(bool withAdvertisement);
  /// The selection page a back step of this mode goes to.
  static const char* SelectionPage();
  static void SetText(engine::UiText* text, std::string value);
  void FillInformation();
  void ShowHint();

  bool timeWarning_ = false;
};
