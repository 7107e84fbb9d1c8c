/*
 * Tests the service components and their settings in small scenes or a whole headless game, and
 * compares what they leave behind. The promotion test injects a launcher that records requests, so
 * no other app is started. The settings tests parse JSON text and check both the values and
 * whether the log names the file. Installed settings and the log outlast a single case, so the
 * tests clear or replace them between cases.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "scene/ServiceTuning.h"
#include "services/API.h"
#include "services/OpenOtherApp.h"
#include "services/ServiceSettings.h"
#include "tests/services/AdsTestSupport.h"

namespace {

TEST(ServiceComponents, ASecondApiDestroysItselfAndTheFirstSurvives) {
  engine::Scene scene;
  engine::GameObject& first = scene.CreateObject("Services");
  API& kept = first.AddComponent<API>();
  engine::GameObject& second = scene.CreateObject("Services again");
  second.AddComponent<API>();
  // The lookups follow a full frame; finding nothing under the second name shows that the whole
  // object went, not just its API component.
  scene.Frame(1.0f / 60.0f);
  EXPECT_EQ(API::api, &kept);
  EXPECT_EQ(scene.Find("Services again"), nullptr);
  EXPECT_EQ(scene.Find("Services"), &first);
  EXPECT_NE(first.GetComponent<SocialInitializer>(), nullptr) << "the social SDK was started";
}

TEST(ServiceComponents, TheGameLogsItsStartScreenOnce) {
  hero_testing::HeroHarness game;
  game.Run(2);
  EXPECT_EQ(services_testing::RowsOf("screen"), std::vector<std::string>{" Torvel {}"});
}

/// Records what the cross-promotion asked of the system.
class FakeLauncher : public AppLauncher {
 public:
  FakeLauncher(bool installed, std::vector<std::string>& log) : installed_(installed), log_(log) {}
  bool LaunchPackage(std::string_view package) override {
    log_.push_back("launch " + std::string(package));
    return installed_;
  }
  bool OpenUrl(const std::string& url) override {
    log_.push_back("open " + url);
    return true;
  }

 private:
  bool installed_;
  // Refers to the test's own vector, because the component takes ownership of the launcher and the
  // test reads the calls afterwards.
  std::vector<std::string>& log_;
};

TEST(ServiceComponents, CrossPromotionStartsTheOtherAppOrOpensItsStorePage) {
  struct Case {
    const char* package;
    bool installed;
    std::vector<std::string> expected;
  };
  // A failed launch leads to the store page with the package as its id, percent-encoded: in "a
  // b&c" the ampersand becomes %26, as a bare one would end the id parameter. An empty package
  // asks for nothing.
  const Case cases[] = {
      {"org.pepperloft.two", true, {"launch org.pepperloft.two"}},
      {"org.pepperloft.two",
       false,
       {"launch org.pepperloft.two", "open https://store.example/apps?id=org.pepperloft.two"}},
      {"a b&c", false, {"launch a b&c", "open https://store.example/apps?id=a%20b%26c"}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    ServiceSettings settings;
    settings.otherAppPackage = c.package;
    settings.otherAppStorePage = "https://store.example/apps";
    ServiceSettings::Install(settings);
    engine::Scene scene;
    auto& promotion = scene.CreateObject("Promotion").AddComponent<OpenOtherApp>();
    std::vector<std::string> log;
    promotion.SetLauncher(std::make_unique<FakeLauncher>(c.installed, log));
    promotion.Open();
    EXPECT_EQ(log, c.expected) << c.package;
  }
  // Installed settings outlive the test, so the last case's package must not reach later tests.
  ServiceSettings::Install(ServiceSettings());
}

TEST(ServiceSettings, TheSettingsFileSetsWhatItNamesAndReportsWhatIsWrong) {
  struct Case {
    const char* text;
    const char* remote;
    AdFill ads;
    long timeout;
    bool warned;
  };
  const long standard = ServiceSettings().fetchTimeoutMs;
  // A bad value costs just its own key: with remote_config 7 and ads "none", the address stays
  // empty while the ads choice still applies. Broken text keeps these defaults with a warning, an
  // empty object without one.
  const Case cases[] = {
      {R"({"remote_config":"http://127.0.0.1:8000/c.json","ads":"no-video","fetch_timeout_ms":300})",
       "http://127.0.0.1:8000/c.json", AdFill::NoVideo, 300, false},
      {R"({"ads":"some"})", "", AdFill::All, standard, true},
      {R"({"remote_config":7,"ads":"none"})", "", AdFill::None, standard, true},
      {R"({"fetch_timeout_ms":-5})", "", AdFill::All, standard, true},
      {"not json", "", AdFill::All, standard, true},
      {"{}", "", AdFill::All, standard, false},
  };
  engine::Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    engine::Log::Clear();
    ServiceSettings settings = ServiceSettings::FromText(c.text, "services.json");
    EXPECT_EQ(settings.remoteConfig, c.remote) << c.text;
    EXPECT_EQ(settings.ads, c.ads) << c.text;
    EXPECT_EQ(settings.fetchTimeoutMs, c.timeout) << c.text;
    EXPECT_EQ(engine::Log::Contains("services.json"), c.warned) << c.text;
  }
  engine::Log::Clear();
  ServiceSettings::FromText("{\"remote_config\": \"http://127.0.0.1:8000/c.json\",\n\"ads\": x}",
                            "services.json");
  EXPECT_TRUE(engine::Log::Contains("services.json is not JSON (line 2, column 8 (byte 57): "))
      << "a broken settings file says where it broke";
}

TEST(ServiceSettings, TheOtherAppIsPromotedByDefaultAndItsStorePageIsOnlyEverAWebAddress) {
  struct Case {
    const char* text;
    const char* package;
    const char* storePage;
    bool warned;
  };
  // A named string, because the cases below hold pointers from its c_str().
  const std::string store = ServiceTuning::kOtherAppStorePage;
  // An empty value is a valid choice and replaces the default silently, whereas a store page that
  // is a file address or a shell command is refused with a warning.
  const Case cases[] = {
      {"{}", ServiceTuning::kOtherAppPackage, store.c_str(), false},
      {R"({"other_app_package":""})", "", store.c_str(), false},
      {R"({"other_app_package":"org.x.y","other_app_store_page":"https://s.example/a"})", "org.x.y",
       "https://s.example/a", false},
      {R"({"other_app_store_page":"file:///etc/passwd"})", ServiceTuning::kOtherAppPackage,
       store.c_str(), true},
      {R"({"other_app_store_page":"sh -c reboot"})", ServiceTuning::kOtherAppPackage, store.c_str(),
       true},
      {R"({"other_app_store_page":""})", ServiceTuning::kOtherAppPackage, "", false},
  };
  engine::Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    engine::Log::Clear();
    ServiceSettings settings = ServiceSettings::FromText(c.text, "services.json");
    EXPECT_EQ(settings.otherAppPackage, c.package) << c.text;
    EXPECT_EQ(settings.otherAppStorePage, c.storePage) << c.text;
    EXPECT_EQ(engine::Log::Contains("services.json"), c.warned) << c.text;
  }
}

}  // namespace
