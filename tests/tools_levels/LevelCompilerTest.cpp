// The level compiler: ground merging and tiling, source mistakes, and the geometry it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/GroundTiler.h"
#include "tools/levelc/LevelCompiler.h"
#include "tools/levelc/RectangleMerger.h"
#include "tools/levelc/SourceError.h"
#include "tools/levelcheck/LevelChecker.h"

using engine::testing::TempFolder;

namespace {

using levelc::CellMask;
using levelc::CellRect;
using nlohmann::json;

// Builds a mask from a drawing in which '#' is ground and other characters are empty. The first
// row sets the width and later rows are indexed up to it, so a drawing needs at least one row and
// no row shorter than the first.
CellMask MaskOf(const std::vector<std::string>& rows) {
  CellMask mask(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int r = 0; r < mask.Height(); ++r) {
    for (int c = 0; c < mask.Width(); ++c) {
      if (rows[r][c] == '#') mask.Set(c, r);
    }
  }
  return mask;
}

struct MergeCase {
  const char* name;
  std::vector<std::string> rows;
  // Listed as column, row, columns, rows, in the order the merger must return them: {4, 0, 2, 2}
  // is the pit's right half, starting at column 4.
  std::vector<CellRect> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MergeCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const MergeCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelToolsMerge : public testing::TestWithParam<MergeCase> {};

// Checks the result twice: first that the rectangles tile the mask exactly, whatever their shape,
// then that they are the expected ones in the expected order. The first check tells a lost or
// doubled cell apart from a merely different split.
TEST_P(LevelToolsMerge, CoversEveryCellOnceWithTheExpectedRectangles) {
  const MergeCase& c = GetParam();
  const CellMask mask = MaskOf(c.rows);
  const std::vector<CellRect> rects = levelc::MergeIntoRectangles(mask);

  // One counter per cell, row after row. After the loop a ground cell must hold 1 and an empty
  // cell 0; a 2 means two rectangles overlap. A rectangle reaching past the mask would index
  // outside this vector or into the next row.
  std::vector<int> cover(mask.Width() * mask.Height(), 0);
  for (const CellRect& r : rects) {
    for (int y = r.row; y < r.row + r.rows; ++y) {
      for (int x = r.column; x < r.column + r.columns; ++x) ++cover[y * mask.Width() + x];
    }
  }
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      EXPECT_EQ(cover[y * mask.Width() + x], mask.At(x, y) ? 1 : 0) << "cell " << x << "," << y;
    }
  }
  // Has to stop the test on a mismatch, because the loop below indexes both lists by the same i.
  ASSERT_EQ(rects.size(), c.expected.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_EQ(rects[i].column, c.expected[i].column) << i;
    EXPECT_EQ(rects[i].row, c.expected[i].row) << i;
    EXPECT_EQ(rects[i].columns, c.expected[i].columns) << i;
    EXPECT_EQ(rects[i].rows, c.expected[i].rows) << i;
  }
}

// The shapes pin down the merge rule: a run of cells along a row grows downward only while the
// next row has a run with the same start and width. In "pillar on a floor" the one-cell runs of
// rows 0 and 1 join into {0, 0, 1, 2}, while the three-cell run of row 2 stays apart as {0, 2, 3,
// 1}. "nothing" expects an empty list.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LevelToolsMerge,
    testing::Values(MergeCase{"floor", {"######", "######"}, {{0, 0, 6, 2}}},
                    MergeCase{"pit", {"##..##", "##..##"}, {{0, 0, 2, 2}, {4, 0, 2, 2}}},
                    MergeCase{"stairs",
                              {"...#", "..##", ".###", "####"},
                              {{3, 0, 1, 1}, {2, 1, 2, 1}, {1, 2, 3, 1}, {0, 3, 4, 1}}},
                    MergeCase{"ring",
                              {"###", "#.#", "###"},
                              {{0, 0, 3, 1}, {0, 1, 1, 1}, {2, 1, 1, 1}, {0, 2, 3, 1}}},
                    MergeCase{
                        "pillar on a floor", {"#..", "#..", "###"}, {{0, 0, 1, 2}, {0, 2, 3, 1}}},
                    MergeCase{"nothing", {"...", "..."}, {}}),
    testing_support::PrintedName());

struct TileCase {
  const char* name;
  levelcheck::Dialect dialect;
  std::vector<std::string> rows;
  // Tile ids by row, then column, in the same layout as rows; 0 stands for a cell without ground.
  std::vector<std::vector<int>> expected;
};

void PrintTo(const TileCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelToolsGround : public testing::TestWithParam<TileCase> {};

// The tiler is asked only about ground cells, and empty ones count as 0, so one table can describe
// the whole map. The mask takes column before row, while the expected table is indexed row first.
TEST_P(LevelToolsGround, PicksEdgesFromNeighbours) {
  const TileCase& c = GetParam();
  const CellMask mask = MaskOf(c.rows);
  const levelc::GroundTiler tiler(c.dialect);
  for (int r = 0; r < mask.Height(); ++r) {
    for (int col = 0; col < mask.Width(); ++col) {
      const int id = mask.At(col, r) ? tiler.TileAt(mask, col, r) : 0;
      EXPECT_EQ(id, c.expected[r][col]) << "cell " << col << "," << r;
    }
  }
}

constexpr auto kClassic = levelcheck::Dialect::kClassic;
constexpr auto kModern = levelcheck::Dialect::kModern;

// In the classic hill, the cell at column 0, row 2 has open air above and the map's side to its
// left, which counts as ground, so it gets the top tile 2 and not the left corner 1. The slabs
// differ by dialect in their bottom left corner, 4 in classic and 7 in modern. A classic column is
// 80 throughout, while a modern one has 10 at its top and 5 below.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LevelToolsGround,
    testing::Values(
        // Ground runs on past every side of the map: no edges there.
        TileCase{"hill on a floor",
                 kClassic,
                 {"....", ".##.", "####", "####"},
                 {{0, 0, 0, 0}, {0, 1, 3, 0}, {2, 8, 8, 2}, {8, 8, 8, 8}}},
        // A ceiling along the top of the map shows no grass or top edge, only its sides.
        TileCase{"ceiling with a hanging block",
                 kClassic,
                 {"######", "######", "..##..", "......"},
                 {{8, 8, 8, 8, 8, 8}, {8, 8, 8, 8, 8, 8}, {0, 0, 4, 9, 0, 0}, {0, 0, 0, 0, 0, 0}}},
        TileCase{"classic floating slab",
                 kClassic,
                 {"....", ".##.", ".##.", "...."},
                 {{0, 0, 0, 0}, {0, 1, 3, 0}, {0, 4, 9, 0}, {0, 0, 0, 0}}},
        TileCase{"modern floating slab",
                 kModern,
                 {"....", ".##.", ".##.", "...."},
                 {{0, 0, 0, 0}, {0, 1, 3, 0}, {0, 7, 9, 0}, {0, 0, 0, 0}}},
        TileCase{"classic column", kClassic, {".#.", ".#."}, {{0, 80, 0}, {0, 80, 0}}},
        TileCase{
            "modern column", kModern, {"...", ".#.", ".#."}, {{0, 0, 0}, {0, 10, 0}, {0, 5, 0}}}),
    testing_support::PrintedName());

// A source around a 4 x 3 classic grid: `extra` goes after the grids.
std::string ClassicSource(const std::string& mapRows, const std::string& extra = "") {
  return "level Maps/level1_1\n"
         "dialect classic\n"
         "tileset map1\n"
         "@legend Map\n"
         "# ground solid\n"
         "@legend Item\n"
         "S 45\n"
         "F 31\n"
         "@tiles Map\n" +
         mapRows +
         "@tiles Item\n"
         "....\n"
         "S..F\n"
         "....\n" +
         extra;
}

// Three rows of four cells, the size of the Item grid in ClassicSource, so a case using it fails
// only for the mistake it adds.
const std::string kFloor = "....\n....\n####\n";

struct MistakeCase {
  const char* name;
  std::string source;
  // A part of the message, not all of it; cases that begin with "level.lvl:" also pin the line
  // number.
  const char* expected;
};

void PrintTo(const MistakeCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelToolsSourceMistakes : public testing::TestWithParam<MistakeCase> {};

// Compiles a source that must be refused. FAIL leaves the test when no exception comes, and an
// exception of another type is not caught here, so it fails the test as well.
TEST_P(LevelToolsSourceMistakes, AreReportedWithTheirPlace) {
  TempFolder folder;
  const std::filesystem::path source = folder.Write("level.lvl", GetParam().source);
  try {
    levelc::CompileLevel(source);
    FAIL() << "compiled without complaint";
  } catch (const levelc::SourceError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LevelToolsSourceMistakes,
    testing::Values(
        MistakeCase{"character not in legend", ClassicSource("....\n..Q.\n####\n"),
                    "level.lvl:11: 'Q' at column 2 is not in the legend of \"Map\""},
        MistakeCase{"uneven row", ClassicSource("....\n...\n####\n"),
                    "level.lvl:11: row is 3 cells wide, the first grid 4"},
        MistakeCase{"missing row", ClassicSource("....\n####\n"), "has 3 rows, the first grid 2"},
        MistakeCase{"tile id beyond the sheet", ClassicSource(kFloor, "@legend Map\nX 81\n"),
                    "tile id 81 is not within 1..80"},
        MistakeCase{"trap in classic", ClassicSource(kFloor, "@legend Map\n# 2 trap\n"),
                    "\"trap\" cells exist only in modern"},
        MistakeCase{"unknown tile flag", ClassicSource(kFloor, "@legend Map\n# 2 slippery\n"),
                    "unknown tile flag \"slippery\""},
        MistakeCase{"no level directive", ClassicSource(kFloor).substr(20),
                    "no \"level\" directive"},
        MistakeCase{"unknown directive", "colour blue\n" + ClassicSource(kFloor),
                    "level.lvl:1: unknown directive \"colour\""},
        MistakeCase{"unknown sheet", "level Maps/a\ndialect classic\ntileset map9\n@tiles Map\n.\n",
                    "tile set \"map9\" is not a classic sheet"},
        MistakeCase{"object outside the map",
                    ClassicSource(kFloor, "@objects Chui ong\nrect 3 0 2 1 Level=ra_x\n"),
                    "level.lvl:18: the object lies outside the map"},
        MistakeCase{"unclosed quote",
                    ClassicSource(kFloor, "@objects HuongDan\nrect 0 0 1 1 Content=\"hi\n"),
                    "level.lvl:18: unclosed quote"},
        MistakeCase{"property without value",
                    ClassicSource(kFloor, "@objects Chui ong\nrect 0 0 1 1 Ngang\n"),
                    "expected name=value, got \"Ngang\""},
        MistakeCase{"four modern tile layers",
                    "level OtherMaps/level1\ndialect modern\ntileset tiles_modern\n"
                    "@tiles a\n.\n@tiles b\n.\n@tiles c\n.\n@tiles d\n.\n",
                    "a modern level draws at most 3 tile layers"}),
    testing_support::PrintedName());

// Parsing throws on malformed JSON, so a test using this also fails when the compiler writes text
// that is not JSON.
json CompileToJson(const TempFolder& folder, const std::string& name, const std::string& text) {
  return json::parse(levelc::CompileLevel(folder.Write(name, text)).text);
}

// Returns a reference into map, so the map must be a named object that outlives the result. A
// missing layer throws, which fails the calling test with the layer's name instead of going on
// with a wrong one.
const json& Layer(const json& map, const std::string& name) {
  for (const json& layer : map["layers"]) {
    if (layer["name"] == name) return layer;
  }
  throw std::runtime_error("no layer " + name);
}

// Classic cells are 56 pixels, so each expected number is a cell count times 56. The ground's
// upper run starts at column 1, row 1 and is 2 cells wide: x 56, y 56, width 112.
TEST(LevelToolsCompiler, ClassicGeometryIsInWholePixelsFromTheTopLeft) {
  TempFolder folder;
  const json map =
      CompileToJson(folder, "level.lvl",
                    ClassicSource("....\n.##.\n####\n",
                                  "@objects Chui ong\nrect 1 0 2 1 Level=ra_levelp11 Ngang=1\n"
                                  "@objects HuongDan\nrect 0 0 4 2 \"Content=Jump, then run\"\n"));
  EXPECT_EQ(map["width"], 4);
  EXPECT_EQ(map["height"], 3);
  EXPECT_EQ(map["tilewidth"], 56);

  const json& colliders = Layer(map, "Collider")["objects"];
  ASSERT_EQ(colliders.size(), 2u);
  EXPECT_EQ(colliders[0]["x"], 56);
  EXPECT_EQ(colliders[0]["y"], 56);
  // Polygon points are relative to the object's own x and y, so the first is 0,0 although the
  // piece lies at 56,56.
  EXPECT_EQ(colliders[0]["polygon"],
            json::parse(R"([{"x":0,"y":0},{"x":0,"y":56},{"x":112,"y":56},{"x":112,"y":0}])"));
  EXPECT_EQ(colliders[1]["x"], 0);
  EXPECT_EQ(colliders[1]["y"], 112);
  // The floor's far corner: 4 cells across is 224, and 1 cell down is 56.
  EXPECT_EQ(colliders[1]["polygon"][2], json::parse(R"({"x":224,"y":56})"));

  const json& pipe = Layer(map, "Chui ong")["objects"][0];
  EXPECT_EQ(pipe["x"], 56);
  EXPECT_EQ(pipe["y"], 0);
  EXPECT_EQ(pipe["width"], 112);
  EXPECT_EQ(pipe["height"], 56);
  // Property values stay strings, even one that looks like a number.
  EXPECT_EQ(pipe["properties"], json::parse(R"({"Level":"ra_levelp11","Ngang":"1"})"));
  // Quotes around the whole name=value pair let the value contain spaces.
  EXPECT_EQ(Layer(map, "HuongDan")["objects"][0]["properties"]["Content"], "Jump, then run");

  EXPECT_EQ(Layer(map, "Map")["data"], json::parse("[0,0,0,0, 0,1,3,0, 2,8,8,2]"));
  const json& tileset = map["tilesets"][0];
  EXPECT_EQ(tileset["image"], "map1.png");
  // 448 by 560 pixels at 56 per tile is 8 by 10 tiles, which gives the 80 tiles checked below and
  // the upper limit 80 in the tile id mistake.
  EXPECT_EQ(tileset["imagewidth"], 448);
  EXPECT_EQ(tileset["imageheight"], 560);
  EXPECT_EQ(tileset["tilecount"], 80);
}

// Modern cells are 32 pixels. A mark normally becomes a point at the centre of its cell, and
// `bottom` in the legend moves it to the middle of the cell's lower edge.
TEST(LevelToolsCompiler, ModernMarksSitAtCellCentresOrFloors) {
  TempFolder folder;
  const json map = CompileToJson(folder, "modern.lvl",
                                 "level OtherMaps/level1\ndialect modern\ntileset tiles_modern\n"
                                 "@legend ground\n# ground solid\n^ 17 trap\n"
                                 "@legend objects\nP player\nw enemies 1=worm\nF finish bottom\n"
                                 "@tiles ground\n...\n...\n#^#\n"
                                 "@marks objects\nw..\nP.F\n...\n");
  const json& player = Layer(map, "player")["objects"][0];
  // Column 0, row 1: x is 0 + 16 and y is 32 + 16.
  EXPECT_EQ(player["x"], 16);
  EXPECT_EQ(player["y"], 48);
  EXPECT_EQ(player["point"], true);
  const json& finish = Layer(map, "finish")["objects"][0];
  // Column 2, row 1 with `bottom`: x is 64 + 16 and y is 2 x 32, the top of the floor row.
  EXPECT_EQ(finish["x"], 80);
  EXPECT_EQ(finish["y"], 64);
  EXPECT_EQ(Layer(map, "enemies")["objects"][0]["properties"], json::parse(R"({"1":"worm"})"));

  const json& physics = Layer(map, "physics")["objects"];
  // The trap cell between the two solid ones is left out of the solid ground, so the floor splits
  // into two pieces and the second starts at column 2, x 64.
  ASSERT_EQ(physics.size(), 2u);
  EXPECT_EQ(physics[1]["x"], 64);
  EXPECT_EQ(physics[1]["y"], 64);
  EXPECT_EQ(physics[1]["width"], 32);
  const json& trap = Layer(map, "trap")["objects"][0];
  EXPECT_EQ(trap["x"], 32);
  EXPECT_EQ(trap["height"], 32);
  EXPECT_EQ(map["tilesets"][0]["image"], "tiles_modern.png");
  EXPECT_EQ(map["tilesets"][0]["imagewidth"], 256);
  EXPECT_EQ(map["tilesets"][0]["imageheight"], 192);
}

TEST(LevelToolsCompiler, LayerAndObjectIdsAreUniqueAndNextIdsFollowThem) {
  TempFolder folder;
  const json map = CompileToJson(
      folder, "level.lvl",
      ClassicSource("#..#\n....\n####\n", "@objects Chui ong\nrect 1 1 2 1 Level=ra_x\n"));
  std::set<int> layerIds;
  std::set<int> objectIds;
  for (const json& layer : map["layers"]) {
    layerIds.insert(layer["id"].get<int>());
    // Layers without objects, such as tile grids, give an empty array here instead of an error.
    for (const json& object : layer.value("objects", json::array())) {
      objectIds.insert(object["id"].get<int>());
    }
  }
  // A set drops duplicates, so it is as large as the layer list only if no id repeats.
  EXPECT_EQ(layerIds.size(), map["layers"].size());
  EXPECT_EQ(*layerIds.rbegin() + 1, map["nextlayerid"].get<int>());
  EXPECT_EQ(objectIds.size(), 4u);  // three ground pieces and the pipe
  EXPECT_EQ(*objectIds.rbegin() + 1, map["nextobjectid"].get<int>());
}

TEST(LevelToolsCompiler, IncludedLegendCanBeOverriddenByTheLevel) {
  TempFolder folder;
  folder.Write("shared.legend", "@legend Map\n# ground solid\nH 10 solid\n");
  // The level's own legend comes later in the file than the included one, so it wins.
  const json map = CompileToJson(
      folder, "level.lvl",
      "include shared.legend\n" + ClassicSource("....\n.H..\n####\n", "@legend Map\nH 59\n"));
  // Index 5 is column 1 of row 1 in a map 4 cells wide, where the H stands. The overriding legend
  // follows the grids in the source, yet it still applies to them.
  EXPECT_EQ(Layer(map, "Map")["data"][5], 59);
  // The overriding entry is not solid, so only the floor is ground.
  EXPECT_EQ(Layer(map, "Collider")["objects"].size(), 1u);
}

TEST(LevelToolsCompiler, ItsOutputPassesTheChecker) {
  TempFolder folder;
  const std::filesystem::path source = folder.Write(
      "level.lvl", ClassicSource(kFloor, "@objects Chui ong\nrect 1 1 2 1 Level=ra_x\n"));
  const levelc::CompiledLevel level = levelc::CompileLevel(source);
  // Written under the output path the compiler chose, so the checker reads the file from disk just
  // as it would a finished level.
  const std::filesystem::path output = folder.Write(level.output.string(), level.text);
  const levelcheck::Report report = levelcheck::LevelChecker::CheckFile(output);
  EXPECT_TRUE(report.Findings().empty()) << testing::PrintToString(report.Lines());
}

}  // namespace
