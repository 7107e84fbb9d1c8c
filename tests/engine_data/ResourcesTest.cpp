/*
 * Tests finding and loading resources below a root folder, against real files instead of mocks.
 * The fixture builds a new tree for each test, points the process-wide root at it and puts the old
 * root back afterwards. Tests ask for paths relative to that root, mostly without an extension,
 * and compare the content or expect an empty result with a logged warning. The log is shared as
 * well, so it is cleared before each case whose messages matter.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Frames are indexes into the sprites array, so "run" plays run0, stand, run0. "jump" has no pivot
// and "hop" has neither fps nor loop, which lets one sheet cover both given and default values.
constexpr const char* kHeroSheet = R"({
  "image": "hero.png", "pixelsPerUnit": 64,
  "sprites": [
    {"name": "stand", "x": 0, "y": 0, "w": 16, "h": 32, "pivotX": 0.5, "pivotY": 0},
    {"name": "run0", "x": 16, "y": 0, "w": 16, "h": 32, "pivotX": 0.25, "pivotY": 0.75},
    {"name": "jump", "x": 32, "y": 8, "w": 20, "h": 24}
  ],
  "clips": [
    {"name": "run", "fps": 12.5, "loop": true, "frames": [1, 0, 1]},
    {"name": "hop", "frames": [2]}
  ]
})";

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
    previousRoot_ = Resources::Root();
    // Files that share a base name hold different text, so the loaded content tells which
    // extension was chosen.
    Write("Maps/level1_1.json", "{\"width\": 3}");
    Write("Maps/both.json", "json");
    Write("Maps/both.txt", "txt");
    Write("Maps/notes.txt", "notes");
    Write("Maps/raw", "bare");
    Write("Sounds/jump.ogg", "ogg");
    Write("Sounds/coin.ogg", "ogg");
    Write("Sounds/coin.wav", "wav");
    Write("Sprites/hero.json", kHeroSheet);
    Write("Sprites/hero.png", "png");
    std::ofstream(folder_ / "secret.txt") << "outside the root";
    // The links come after the Write calls, which create the folders they are placed in. Both lead
    // to files that exist, so an empty result for them means a refusal and not a missing file.
    fs::create_directory_symlink(folder_.Path(), root_ / "Linked");
    fs::create_symlink(folder_ / "secret.txt", root_ / "Maps" / "link.json");
    Resources::SetRoot(root_);
  }
  // Runs before the members are destroyed, so the root no longer points into the temporary folder
  // when that folder is deleted.
  void TearDown() override {
    Resources::SetRoot(previousRoot_);
    Log::SetEchoToStderr(true);
  }
  // Creates missing parent folders and replaces an existing file. The stream is a temporary, so
  // the text is flushed and the file closed by the end of the statement, ready to be read back.
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name, std::ios::binary) << text;
  }

  testing::TempFolder folder_;
  // Must stay declared after folder_, which its initializer uses. Being a subfolder, it leaves
  // room beside it for secret.txt, a file outside the root that the test still owns.
  fs::path root_ = folder_ / "root";
  fs::path previousRoot_;
};

TEST_F(ResourcesTest, TextTriesJsonThenTxtThenTheBareName) {
  EXPECT_EQ(Resources::LoadText("Maps/level1_1"), "{\"width\": 3}");
  EXPECT_EQ(Resources::LoadText("Maps/both"), "json");
  EXPECT_EQ(Resources::LoadText("Maps/notes"), "notes");
  EXPECT_EQ(Resources::LoadText("Maps/raw"), "bare");
  EXPECT_EQ(Resources::LoadText("Maps/absent"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("Maps"), std::nullopt);  // a folder is no resource
  EXPECT_EQ(Resources::Root(), root_);
}

TEST_F(ResourcesTest, FindFileTakesTheFirstExtensionThatExists) {
  EXPECT_EQ(Resources::FindFile("Sounds/jump", {".wav", ".ogg"}), root_ / "Sounds/jump.ogg");
  // Both coin files exist, so the order of the caller's list decides; the next line swaps it and
  // gets the other file.
  EXPECT_EQ(Resources::FindFile("Sounds/coin", {".wav", ".ogg"}), root_ / "Sounds/coin.wav");
  EXPECT_EQ(Resources::FindFile("Sounds/coin", {".ogg", ".wav"}), root_ / "Sounds/coin.ogg");
  EXPECT_EQ(Resources::FindFile("Sounds/none", {".wav", ".ogg"}), std::nullopt);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefusedWithAWarning) {
  // Several of these would reach an existing file if they were let through, such as "../secret"
  // with .txt added. The explicit length 19 keeps the zero byte and the ".json" after it; without
  // it the string would end at "Maps/level1_1", a valid resource.
  const std::string refused[] = {
      (root_ / "Maps/level1_1").string(),  // absolute, even though it lies inside
      "/etc/passwd",
      "../secret",
      "Maps/../../secret",
      "Maps/..",
      "Maps\\level1_1",
      std::string("Maps/level1_1\0.json", 19),
      "",
      "Maps/link",      // a link to a file outside
      "Linked/secret",  // through a linked folder
  };
  for (const std::string& path : refused) {
    // Cleared for each path, so a warning about an earlier one cannot satisfy the check below.
    Log::Clear();
    EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    EXPECT_EQ(Resources::FindFile(path, {".txt", ".json"}), std::nullopt) << path;
    EXPECT_EQ(Resources::LoadSpriteSheet(path), std::nullopt) << path;
    EXPECT_TRUE(Log::Contains("refused path")) << path;
  }
}

TEST_F(ResourcesTest, SheetDescriptionIsReadInStoredOrder) {
  const std::optional<SpriteSheetData> sheet = Resources::LoadSpriteSheet("Sprites/hero");
  // Stops the test here if loading failed, since the lines below dereference the optional. The
  // size assertions guard the indexing in the same way.
  ASSERT_TRUE(sheet.has_value());
  EXPECT_EQ(sheet->imagePath, root_ / "Sprites/hero.png");
  EXPECT_EQ(sheet->pixelsPerUnit, 64.0f);
  ASSERT_EQ(sheet->sprites.size(), 3u);
  const SpriteData& run0 = sheet->sprites[1];
  EXPECT_EQ(sheet->sprites[0].name, "stand");
  EXPECT_EQ(run0.name, "run0");
  EXPECT_EQ(sheet->sprites[2].name, "jump");
  EXPECT_EQ(run0.x, 16);
  EXPECT_EQ(run0.y, 0);
  EXPECT_EQ(run0.width, 16);
  EXPECT_EQ(run0.height, 32);
  EXPECT_EQ(run0.pivotX, 0.25f);
  EXPECT_EQ(run0.pivotY, 0.75f);
  EXPECT_EQ(sheet->sprites[0].pivotY, 0.0f);
  EXPECT_EQ(sheet->sprites[2].pivotX, 0.5f);  // left out: centre
  EXPECT_EQ(sheet->sprites[2].y, 8);
  ASSERT_EQ(sheet->clips.size(), 2u);
  EXPECT_EQ(sheet->clips[0].name, "run");
  EXPECT_EQ(sheet->clips[0].fps, 12.5f);
  EXPECT_TRUE(sheet->clips[0].loop);
  EXPECT_EQ(sheet->clips[0].frames, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(sheet->clips[1].fps, 12.0f);  // left out
  EXPECT_FALSE(sheet->clips[1].loop);
  // The lookups return pointers into the sheet's own vectors, not copies, so they are usable only
  // as long as the sheet lives and those vectors stay unchanged.
  EXPECT_EQ(sheet->FindSprite("jump"), &sheet->sprites[2]);
  EXPECT_EQ(sheet->FindClip("hop"), &sheet->clips[1]);
  EXPECT_EQ(sheet->FindClip("walk"), nullptr);
  // Leaving out optional fields is normal and logs nothing.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, MissingOrImpossibleSheetsGiveNothingWithAWarning) {
  // A valid sprite shared by the rows, so that each fails for the reason in its name alone. As the
  // only sprite it has index 0, which makes frame 1 in "frame that is no sprite" out of range.
  const std::string sprite = R"({"name": "a", "x": 0, "y": 0, "w": 8, "h": 8})";
  struct Case {
    const char* name;
    std::string json;  // "" = no description file at all
  };
  const Case cases[] = {
      {"no description", ""},
      {"does not parse", "{\"image\": \"hero.png\", "},
      {"no image", "{\"sprites\": [" + sprite + "]}"},
      {"no sprites", R"({"image": "hero.png", "sprites": []})"},
      {"zero pixels per unit",
       "{\"image\": \"hero.png\", \"pixelsPerUnit\": 0, \"sprites\": [" + sprite + "]}"},
      {"sprite without area",
       R"({"image": "hero.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 0, "h": 8}]})"},
      {"frame that is no sprite", "{\"image\": \"hero.png\", \"sprites\": [" + sprite +
                                      "], \"clips\": [{\"name\": \"c\", \"frames\": [0, 1]}]}"},
      {"clip without frames", "{\"image\": \"hero.png\", \"sprites\": [" + sprite +
                                  "], \"clips\": [{\"name\": \"c\", \"frames\": []}]}"},
      {"image missing", "{\"image\": \"absent.png\", \"sprites\": [" + sprite + "]}"},
      {"image outside the root",
       "{\"image\": \"../../secret.txt\", \"sprites\": [" + sprite + "]}"},
  };
  for (const Case& c : cases) {
    Log::Clear();
    // Every case reuses one file name, so the previous description has to go or the row with empty
    // json would find it. Removing a file that is not there is no error.
    fs::remove(root_ / "Sprites/case.json");
    if (!c.json.empty()) Write("Sprites/case.json", c.json);
    EXPECT_EQ(Resources::LoadSpriteSheet("Sprites/case"), std::nullopt) << c.name;
    // The warning has to name the requested sheet, whatever the cause.
    EXPECT_TRUE(Log::Contains("Sprites/case")) << c.name;
  }
}

}  // namespace
}  // namespace engine
