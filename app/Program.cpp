#include "app/Program.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <random>
#include <thread>

#include "app/AppLifecycle.h"
#include "app/StopRequest.h"
#include "app/demos/Demos.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSession.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextCache.h"
#include "engine/render/Window.h"
#include "engine/render/WindowBackend.h"
#include "engine/resources/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "game/ManagerController.h"
#include "game/ReadWriteFile.h"
#include "level/GameMap.h"
#include "player/PlayerController.h"
#include "scene/GameScene.h"
#include "scene/LevelSpec.h"
#include "services/ServiceReports.h"
#include "services/ServiceSettings.h"
#include "tools/bot/AutoPlayer.h"
#include "ui/GameKey.h"
#include "ui/GamePage.h"

#ifndef PEPPERLOFT_ASSET_DIR
#define PEPPERLOFT_ASSET_DIR "assets"
#endif

namespace app {

namespace {
// Headless runs and the bot use a fixed frame time, so the same inputs give the same run, bit
// for bit.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// A headless bot run ends after this many frames in a row without a level in play (a level
// change or a respawn takes the hero away for less).
constexpr uint64_t kFramesWithoutPlayToEnd = 180;
// The window runs at most this many frames per second, with or without vsync.
constexpr double kTargetFrameSeconds = 1.0 / 60.0;

double Seconds(uint64_t from, uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps until `deadline` without spinning: an absolute sleep wakes within a fraction of a
// millisecond on Linux, and a frame that is already late does not wait at all. With vsync that
// blocks in the present, the deadline has mostly passed by the time we get here.
void WaitUntil(uint64_t deadline) {
  uint64_t now = SDL_GetPerformanceCounter();
  if (now >= deadline) return;
  std::this_thread::sleep_until(std::chrono::steady_clock::now() +
                                std::chrono::duration<double>(Seconds(now, deadline)));
}
}  // namespace

Program::Program(Options options) : options_(std::move(options)) {}

Program::~Program() {
  // The demo's systems go first; the scene must not call them while it is torn down.
  for (auto& system : sceneSystems_) scene_->RemoveSystem(*system);
  sceneSystems_.clear();
  game_.reset();
  scene_.reset();
  // Before the window: SDL's audio must close while SDL still runs.
  engine::Audio::Shutdown();
  engine::Prefs::Install(nullptr);
}

std::filesystem::path Program::DataFolder() const {
  return engine::DataFolder::Resolve(options_.dataDir.empty()
                                         ? std::nullopt
                                         : std::optional<std::filesystem::path>(options_.dataDir));
}

void Program::InstallServiceSettings(const std::filesystem::path& dataFolder) const {
  ServiceSettings settings = ServiceSettings::ReadFolder(dataFolder);
  if (auto fill = ServiceSettings::ParseFill(options_.ads)) settings.ads = *fill;
  if (!options_.remoteConfig.empty()) settings.remoteConfig = options_.remoteConfig;
  ServiceSettings::Install(settings);
}

bool Program::PrintsReport() const {
  return options_.analytics || options_.analyticsJson || options_.notifications;
}

int Program::PrintReport() const {
  if (options_.analytics || options_.analyticsJson) {
    ServiceReports::PrintAnalytics(DataFolder(), options_.analyticsJson, std::cout);
  }
  if (options_.notifications) ServiceReports::PrintNotifications(DataFolder(), std::cout);
  return 0;
}

std::filesystem::path Program::AssetRoot() const {
  return options_.assetsDir.empty() ? std::filesystem::path(PEPPERLOFT_ASSET_DIR)
                                    : std::filesystem::path(options_.assetsDir);
}

std::optional<std::string> Program::LevelProblem() const {
  if (options_.level.empty()) return std::nullopt;
  const std::optional<LevelSpec> spec = LevelSpec::Parse(options_.level);
  if (!spec) return "--level " + options_.level + ": not a level";
  const std::filesystem::path file = spec->File(AssetRoot());
  std::error_code error;
  if (std::filesystem::exists(file, error)) return std::nullopt;
  return "--level " + options_.level + ": no level file " + file.string();
}

bool Program::Setup() {
  std::filesystem::path dataFolder = DataFolder();
  // The store opens (a new one waits for a few disk syncs) while input and display start;
  // nothing reads it before the scene.
  std::future<std::unique_ptr<engine::PreferenceStore>> opening =
      std::async(std::launch::async, [file = engine::PreferenceStore::FileIn(dataFolder)] {
        return std::make_unique<engine::PreferenceStore>(file);
      });
  ReadWriteFile::SetFolder(dataFolder);
  InstallServiceSettings(dataFolder);

  uint64_t seed = options_.seed ? *options_.seed : std::random_device{}();
  engine::Random::Seed(seed);
  // After seeding: a replay re-seeds with its recorded seed, a recording stores this one.
  input_ =
      engine::InputSession::Open({options_.recordFile, options_.replayFile, options_.headless});
  if (!input_) return false;
  // --autoplay: the bot plays (and is recorded like a player); a replay stays in charge.
  if (options_.autoplay && !input_->replaying()) {
    autoPlayer_ = std::make_unique<bot::AutoPlayer>();
    autoPlayer_->TakeBonusPipes = options_.bonusPipes;
    input_->system().SetSource(autoPlayer_.get());
  }
  const std::filesystem::path assets = AssetRoot();
  if (!std::filesystem::is_directory(assets)) {
    engine::Log::Warning("Resource root '" + assets.string() + "' does not exist.");
  }
  engine::Resources::SetRoot(assets);
  engine::TextCache::Shared().SearchFontAhead();
  const bool displayed = SetupDisplay();
  store_ = opening.get();
  engine::Prefs::Install(store_.get());
  if (!displayed) return false;
  // The sound device, or the silent mixer when headless or when no device opens. It opens
  // while the scene is built; SDL's video must be up before.
  engine::Audio::Init(options_.headless);
  return true;
}

bool Program::SetupDisplay() {
  if (options_.headless) {
    backend_ = std::make_unique<engine::HeadlessBackend>();
  } else {
    window_ = std::make_unique<engine::Window>();
    engine::Window::Settings settings;
    settings.fullscreen = options_.fullscreen;
    if (!window_->Open(settings)) {
      engine::Log::Error("No window could be opened (use --headless without a display).");
      return false;
    }
    backend_ = std::make_unique<engine::WindowBackend>(*window_);
    // Every module that reads SDL events registers its handler here, in the order they
    // should see each event.
    engine::Window& window = *window_;
    input_->live().SetPointerMapping(
        {[&window](engine::Vec2 p) { return window.WindowToView(p); },
         [&window](engine::Vec2 p) { return window.NormalizedToView(p); }});
    window_->AddEventHandler([this](const SDL_Event& event) { input_->HandleEvent(event); });
    lifecycle_ = std::make_unique<AppLifecycle>();
    window_->AddEventHandler([this](const SDL_Event& event) { lifecycle_->HandleEvent(event); });
    engine::Application::SetUrlOpener(
        [](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
  }
  if (!options_.screenshotFile.empty()) {
    screenshot_ = std::make_unique<engine::OffscreenBackend>();
    if (!screenshot_->ok()) return false;
    screenshotFrame_ = options_.screenshotFrame ? options_.screenshotFrame : options_.frames;
  }
  return true;
}

bool Program::BuildScene() {
  scene_ = std::make_unique<engine::Scene>();
  scene_->AddSystem(input_->system());
  render_ = std::make_unique<engine::RenderSystem>(*scene_, backend_.get());
  scene_->AddSystem(*render_);
  if (options_.demo.empty()) return BuildGame();
  animation_ = std::make_unique<engine::AnimationSystem>(*scene_);
  scene_->AddSystem(*animation_);
  DemoContext context{*scene_, *render_, sceneSystems_};
  if (!BuildDemo(options_.demo, context)) {
    engine::Log::Error("No demo named '" + options_.demo + "' (there are: " + DemoNames() + ").");
    return false;
  }
  return true;
}

bool Program::BuildGame() {
  game_ = std::make_unique<GameScene>(*scene_, render_.get());
  // Without a level the game opens on its home page.
  if (!options_.level.empty()) return game_->StartLevel(options_.level);
  return true;
}

void Program::RunFrame(float seconds, uint64_t frame) {
  bool capture = screenshot_ && !screenshotSaved_ && frame == screenshotFrame_;
  if (capture) render_->CaptureNextFrame(*screenshot_);
  scene_->Frame(seconds);
  stats_.FrameDone(frame);
  if (!capture) return;
  screenshotSaved_ = true;
  screenshotFailed_ = !screenshot_->SavePng(options_.screenshotFile);
}

void Program::RunHeadless() {
  for (uint64_t frame = 1; options_.frames == 0 || frame <= options_.frames; ++frame) {
    if (StopRequest::Requested() || engine::Application::quitRequested()) break;
    std::optional<float> frameTime = input_->NextFrameTime(kHeadlessFrameTime);
    if (!frameTime) break;  // a replay has fed all its frames
    RunFrame(*frameTime, frame);
    // Without a frame budget, a headless run was only for the screenshot, or for the bot to
    // play the level to its end.
    if (options_.frames == 0 && (screenshotSaved_ || (options_.autoplay && LevelEnded()))) break;
    if (options_.frames == 0 && options_.autoplay && NothingToFinish()) {
      engine::Log::Info("Autoplay: no level in play; the run ends.");
      break;
    }
  }
}

bool Program::NothingToFinish() {
  const PlayerController* hero = PlayerController::Instance;
  const bool inPlay = hero && hero->gameObject().activeInHierarchy();
  framesWithoutPlay_ = inPlay ? 0 : framesWithoutPlay_ + 1;
  return framesWithoutPlay_ >= kFramesWithoutPlayToEnd;
}

bool Program::LevelEnded() const {
  const GamePage* page = GamePage::Instance;
  if (page && (page->gameCompleteShown > 0 || page->gameoverShown > 0)) return true;
  // The castle's last level ends at the story key.
  return GameKey::Instance && GameKey::Instance->shown > 0;
}

void Program::RunWindowed() {
  const uint64_t frameTicks = static_cast<uint64_t>(
      kTargetFrameSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
  uint64_t previous = SDL_GetPerformanceCounter();
  // Frames are due on a fixed schedule, so a late frame does not push every later one back;
  // vsync alone cannot be trusted to pace (virtual displays, high-refresh screens).
  uint64_t deadline = previous;
  float measured = static_cast<float>(kTargetFrameSeconds);
  uint64_t frame = 1;
  uint64_t secondFrameStart = 0;
  uint64_t busyTicks = 0;
  for (; options_.frames == 0 || frame <= options_.frames; ++frame) {
    uint64_t frameStart = SDL_GetPerformanceCounter();
    if (frame > 1) measured = static_cast<float>(Seconds(previous, frameStart));
    if (frame == 2) secondFrameStart = frameStart;
    previous = frameStart;
    if (StopRequest::Requested() || engine::Application::quitRequested() ||
        !window_->PumpEvents()) {
      break;
    }
    lifecycle_->Poll();
    // The bot plans its jumps frame by frame in sixtieths of a second; the frames a loaded
    // machine draws late or early would carry its jumps off what it planned, so in a window
    // too it plays in whole frames (a late frame slows the game a little instead).
    std::optional<float> frameTime =
        input_->NextFrameTime(options_.autoplay ? kHeadlessFrameTime : measured);
    if (!frameTime) break;
    RunFrame(*frameTime, frame);
    if (frame > 1) busyTicks += SDL_GetPerformanceCounter() - frameStart;
    deadline += frameTicks;
    // More than a frame behind (a stall, loading): start the schedule again from now.
    if (SDL_GetPerformanceCounter() > deadline + frameTicks) deadline = SDL_GetPerformanceCounter();
    WaitUntil(deadline);
  }
  // The first frame loads fonts and textures; the steady rate is measured from the second.
  uint64_t steadyFrames = frame > 2 ? frame - 2 : 0;
  if (steadyFrames > 0) {
    double average = Seconds(secondFrameStart, SDL_GetPerformanceCounter()) / steadyFrames;
    double busy =
        static_cast<double>(busyTicks) / static_cast<double>(SDL_GetPerformanceFrequency());
    char line[160];
    std::snprintf(line, sizeof line,
                  "Window: %llu frames, average frame time %.2f ms (%.1f fps), %.2f ms of it "
                  "events, scene and drawing",
                  static_cast<unsigned long long>(frame - 1), average * 1000, 1 / average,
                  busy / steadyFrames * 1000);
    engine::Log::Info(line);
  }
}

bool Program::FinishScreenshot() {
  if (!screenshot_) return true;
  if (!screenshotSaved_) {
    if (screenshotFrame_ != 0) {
      engine::Log::Warning("Frame " + std::to_string(screenshotFrame_) +
                           " was never reached; the screenshot shows the last frame.");
    }
    render_->RenderNow(*screenshot_);
    screenshotSaved_ = true;
    screenshotFailed_ = !screenshot_->SavePng(options_.screenshotFile);
  }
  return !screenshotFailed_;
}

int Program::Run() {
  StopRequest::Install();
  if (PrintsReport()) return PrintReport();
  if (const std::optional<std::string> problem = LevelProblem()) {
    std::fprintf(stderr, "pepperloft: %s\n", problem->c_str());
    return 2;
  }
  if (!Setup()) return 1;
  if (!BuildScene()) return 1;
  if (window_) {
    RunWindowed();
  } else {
    RunHeadless();
  }
  const bool recorded = input_->FinishRecording();
  const bool stopped = StopRequest::Requested();
  const bool saved = stopped || FinishScreenshot();
  if (options_.stats) std::fputs(stats_.Report().c_str(), stdout);
  if (stopped) return StopRequest::ExitCode();
  return saved && recorded ? 0 : 1;
}

}  // namespace app
