/*
 * Tells the end-of-stage story and then reports the level as complete. `Show` starts the
 * `PlayText` sequence, which types the opening message and one follow-up chosen by world; its end
 * and the skip button both lead to `ShowWin`.
 */
#include "ui/GameKey.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include "level/GameMap.h"
#include "ui/GamePage.h"

namespace {
/// The last world, where the princess is saved.
constexpr int kLastWorld = 8;

/// The first `count` characters of UTF-8 `text`.
std::string Characters(const std::string& text, int count) {
  // Steps over whole characters by skipping continuation bytes (10xxxxxx): four characters of
  // "Let’s" are six bytes, as the apostrophe takes three.
  size_t at = 0;
  for (int n = 0; n < count && at < text.size(); ++n) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}

int CharacterCount(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}
}  // namespace

void GameKey::Awake() {
  Infors = {
      "Congratulation!!! \r\nYou have finished the Stage.\r\nYou have collected the EGG,",
      "But..................\r\nThis EGG is not really.\r\nLet\u2019s go ahead to find the Right "
      "EGG.",
      "Congratulations!!! \r\nYou have saved the Princess!",
  };
  ClaimInstance();
  gameObject().SetActive(false);
  if (PannelInfor) PannelInfor->SetActive(false);
}

void GameKey::OnDestroy() {
  ReleaseInstance();
}

void GameKey::OnEnable() {
  told_ = false;
}

void GameKey::Update() {
  bool telling = PannelInfor && PannelInfor->activeSelf();
  if (engine::Input::GetKeyDown(engine::Key::P) && !telling && !told_) Show();
}

void GameKey::Show() {
  ++shown;
  index1 = 0;
  index2 = 0;
  if (PannelInfor) PannelInfor->SetActive(true);
  StopSequence(playText_);
  playText_ = StartSequence(PlayText(), "PlayText");
}

engine::Sequence GameKey::PlayText() {
  while (true) {
    // The reference is held across the waits, so `Infors` must not be resized while the text
    // plays.
    const std::string& message = Infors[static_cast<size_t>(index1)];
    int length = CharacterCount(message);
    // Starts with an empty text and includes the full length, adding one character per frame.
    while (index2 <= length) {
      if (TextView) TextView->text = Characters(message, index2);
      ++index2;
      co_await engine::WaitFrame{};
    }
    co_await engine::WaitSeconds{kMessageHoldSeconds};
    if (index1 != 0) break;
    index2 = 0;
    int map = GameMap::Instance ? GameMap::Instance->Map : 1;
    // Worlds below 8 get the wrong-egg message, world 8 the princess; without a map, world 1 is
    // assumed.
    index1 = map < kLastWorld ? 1 : 2;
  }
  ShowWin();
}

void GameKey::ButtonSkipClick() {
  // Stopping the sequence first keeps it from reaching `ShowWin` a second time.
  StopSequence(playText_);
  ShowWin();
}

void GameKey::ShowWin() {
  told_ = true;
  if (PannelInfor) PannelInfor->SetActive(false);
  if (GamePage::Instance) GamePage::Instance->ShowGameComplete();
}
