/*
 * Feeds broken or oversized level files to the running game and checks that it reports them and
 * plays on. Each test starts a level by its path, or loads a map by name, then looks at three
 * things: the log, the number of objects under the map root, and whether the hero is still active.
 * Fixture files hold the small faults, while the oversized levels are generated as text. The log
 * is shared by the whole process, so the loops clear it before each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/LevelFile.h"
#include "player/PlayerController.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

/// Whether one log line holds both texts.
bool LoggedTogether(const std::string& a, const std::string& b) {
  for (const auto& line : engine::Log::Lines()) {
    // Both texts must be in the same line: a fault logged for one file and the name of another in
    // separate lines do not count.
    if (line.text.find(a) != std::string::npos && line.text.find(b) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(MalformedLevels, EachFaultIsReportedWithTheFileAndSurvived) {
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {
      {"not_json.json", "not a level file"},
      {"empty.json", "not a level file"},
      {"deep_nesting.json", "not a level file"},
      {"no_size.json", "\"width\" and \"height\""},
      {"absurd_width.json", "out of range"},
      {"negative_size.json", "out of range"},
      {"layers_not_array.json", "\"layers\" is not an array"},
      {"data_missing.json", "no \"data\" array"},
      {"data_encoded.json", "no \"data\" array"},
      {"data_short.json", "has 3 tiles, expected 9"},
      {"data_fraction.json", "not a whole number"},
      {"id_beyond_sheet.json", "beyond the sheet"},
      {"object_without_x.json", "\"x\" and \"y\""},
      {"polygon_two_vertices.json", "3 to"},
      {"polygon_fraction.json", "whole numbers"},
      {"rectangle_negative.json", "positive"},
      {"rectangle_absurd.json", "positive"},
  };
  GameHarness harness;
  for (const Case& c : cases) {
    engine::Log::Clear();
    std::string path = std::string(PEPPERLOFT_FIXTURE_DIR) + "/levels_malformed/" + c.file;
    // Starting succeeds even though the file is faulty; the fault shows only in the log and in the
    // empty map.
    ASSERT_TRUE(harness.game().StartLevel("classic:" + path)) << c.file;
    EXPECT_TRUE(LoggedTogether(c.file, c.problem))
        << c.file << ": expected a line with '" << c.problem << "'";
    EXPECT_EQ(harness.map().GameMapTransform->childCount(), 0) << c.file;
    EXPECT_TRUE(PlayerController::Instance->gameObject().activeSelf()) << c.file;
    harness.Run(2);  // the game goes on
  }
}

// Points far out of the map leave a piece whose outline has an area but whose hull Box2D's
// builder rounds flat; handed to it, the builder asserted and the game aborted on the file.
TEST(MalformedLevels, APieceBox2DWouldFindFlatIsDroppedAndTheGameGoesOn) {
  GameHarness harness;
  std::string path =
      std::string(PEPPERLOFT_FIXTURE_DIR) + "/levels_malformed/polygon_flat_hull.json";
  ASSERT_TRUE(harness.game().StartLevel("classic:" + path));
  // The physics has to step with the remaining pieces in place, as loading alone would not show
  // that the game goes on.
  harness.Run(10);
  EXPECT_TRUE(PlayerController::Instance->gameObject().activeSelf());
  EXPECT_GT(harness.map().GameMapTransform->childCount(), 0) << "the valid pieces still stand";
}

TEST(MalformedLevels, ALevelThatWouldBuildTooMuchIsRefusedWhole) {
  // Beyond the bound a level is refused as a whole, counted over all its layers.
  const int width = 1000;
  const int height = 126;
  std::string data = "[";
  // The comma goes before every number but the first, since JSON allows none at the end of an
  // array.
  for (int i = 0; i < width * height; ++i) data += i ? ",1" : "1";
  data += "]";
  const std::string layer = "{\"name\":\"Map\",\"data\":" + data + "}";
  const std::string background = "{\"name\":\"bg\",\"data\":" + data + "}";
  // One layer holds 1000 * 126 = 126000 tiles and two hold 252000. The bound must lie between
  // these, or the two cases below would no longer fall on either side of it; if it is moved, this
  // stops the test and the sizes need adjusting.
  ASSERT_GT(2L * width * height, LevelFile::kMaxBuilt);
  ASSERT_LT(1L * width * height, LevelFile::kMaxBuilt);
  GameHarness harness;
  struct Case {
    const char* name;
    std::vector<std::string> layers;
    bool refused;
  };
  const Case cases[] = {
      {"one_layer.json", {layer}, false},
      {"two_layers.json", {layer, background}, true},
  };
  for (const Case& c : cases) {
    engine::Log::Clear();
    auto path = harness.WriteLevel(c.name, testing_support::ClassicLevel(width, height, c.layers));
    ASSERT_TRUE(harness.game().StartLevel("classic:" + path.string())) << c.name;
    EXPECT_EQ(LoggedTogether(c.name, "tiles and objects, more than the"), c.refused) << c.name;
    // Compares in both directions: the refused level must leave nothing behind, and the accepted
    // one must have built something.
    EXPECT_EQ(harness.map().GameMapTransform->childCount() == 0, c.refused) << c.name;
  }
}

TEST(MalformedLevels, FlipFlagsAreDroppedFromTileIds) {
  GameHarness harness;
  std::string path = std::string(PEPPERLOFT_FIXTURE_DIR) + "/levels_malformed/flipped_tile.json";
  ASSERT_TRUE(harness.game().StartLevel("classic:" + path));
  // 2147483653 is 2147483648 + 5, so with the top bit cleared the tile is built under the name
  // "5".
  auto bricks = harness.Built("5");
  EXPECT_EQ(bricks.size(), 1u) << "2147483653 is tile 5 with the horizontal flip flag";
}

TEST(MalformedLevels, PipeTargetsCannotLeaveTheResourceFolder) {
  GameHarness harness;
  // The map is loaded here without StartLevel, so the mode has to be set by hand first.
  harness.map().Mode = GameMode::Classic;
  harness.map().LoadMap2("../../../../etc/passwd");
  EXPECT_TRUE(engine::Log::Contains("Err"));
  EXPECT_EQ(harness.map().GameMapTransform->childCount(), 0);
}

}  // namespace
