/*
 * Builds small sheets from text held in the tests and checks what comes out: the packed PNG, the
 * JSON slice description, the enlarged copy and the preview. Text goes through ParseText to
 * MakeSheet, and the PNG bytes are decoded again, often back into rows of palette characters, so
 * expectations read like the source. The two tests that call WriteSheet work in a TempFolder and
 * read the files back. Several tests share kTinySource, so a change to it moves their expected
 * cells, clips and rows together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tests/support/CaseNames.h"
#include "tests/support/TempFolder.h"
#include "tests/tools_art/ArtTestSupport.h"
#include "tools/artmaker/ArtMaker.h"
#include "tools/artmaker/PngCodec.h"
#include "tools/artmaker/PreviewRenderer.h"

namespace {

using arttest::ParseText;
using arttest::RowsFromImage;
using Rows = std::vector<std::string>;

// Binary mode keeps the bytes as stored, without newline translation. A file that cannot be opened
// gives an empty vector, not an exception.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The braces pick the vector's range constructor, because stream iterators do not convert to
  // bytes and so cannot form an element list.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three sprites of two sizes, two per row; an art pixel is 2 map pixels (0.02 world units).
const char* kTinySource =
    "sheet Test/tiny\n"
    "scale 2\n"
    "columns 2\n"
    "sprite a 2 1 pivot 0.5 0\n"
    "Ky\n"
    "sprite b 1 2\n"
    "R\n"
    ".\n"
    "sprite c 3 1 pivot 0 1\n"
    "WKW\n"
    "clip walk 12 loop a b\n"
    "clip \"fall  down\" 2.5 once c\n";

TEST(SheetOutput, TinySourceGivesExactPixels) {
  const auto output = artmaker::MakeSheet(ParseText(kTinySource));
  // One PNG pixel per art pixel. Row 0 is as tall as b (2 pixels); a only fills its top half
  // and b's lower pixel is clear. Row 1 (c) starts below that.
  const Rows expected = {"KyR", "...", "WKW"};
  // The width is a's 2 pixels plus b's 1, the same as c's 3. The height is 2 for the first row
  // plus 1 for the second. The dots under a are padding, while the third one is b's own clear
  // pixel.
  EXPECT_EQ(RowsFromImage(artmaker::DecodePng(output.png)), expected);
}

TEST(SheetOutput, SliceDescriptionHoldsRectanglesPivotsAndClips) {
  const auto output = artmaker::MakeSheet(ParseText(kTinySource));
  const auto json = nlohmann::json::parse(output.json);
  // The image name is the last part of `Test/tiny` plus the extension. The folder is left out
  // because the PNG and the JSON are written side by side.
  EXPECT_EQ(json["image"], "tiny.png");
  // 100 map pixels per unit over 2 map pixels per art pixel.
  EXPECT_EQ(json["pixelsPerUnit"], 50);
  // Rectangles count art pixels from the top-left corner of the sheet. Pivots are fractions of the
  // sprite's own size.
  struct Expected {
    const char* name;
    int x, y, w, h;
    double pivotX, pivotY;
  };
  // The source gives b no pivot, so it gets the centre. c starts at y 2, not 1, because b is the
  // taller sprite in the row above.
  const Expected sprites[] = {
      {"a", 0, 0, 2, 1, 0.5, 0.0},
      {"b", 2, 0, 1, 2, 0.5, 0.5},
      {"c", 0, 2, 3, 1, 0.0, 1.0},
  };
  // The loop below indexes by position and a const JSON array does not check the index, so a wrong
  // count has to stop the test here.
  ASSERT_EQ(json["sprites"].size(), std::size(sprites));
  for (std::size_t i = 0; i < std::size(sprites); ++i) {
    const auto& s = json["sprites"][i];
    SCOPED_TRACE(sprites[i].name);
    EXPECT_EQ(s["name"], sprites[i].name);
    EXPECT_EQ(s["x"], sprites[i].x);
    EXPECT_EQ(s["y"], sprites[i].y);
    EXPECT_EQ(s["w"], sprites[i].w);
    EXPECT_EQ(s["h"], sprites[i].h);
    EXPECT_EQ(s["pivotX"].get<double>(), sprites[i].pivotX);
    EXPECT_EQ(s["pivotY"].get<double>(), sprites[i].pivotY);
  }
  ASSERT_EQ(json["clips"].size(), 2u);
  EXPECT_EQ(json["clips"][0]["name"], "walk");
  // The library finds 12 and 12.0 equal, so the comparison below would not notice a whole rate
  // written as a float. This line does.
  EXPECT_TRUE(json["clips"][0]["fps"].is_number_integer());
  EXPECT_EQ(json["clips"][0]["fps"], 12);
  EXPECT_EQ(json["clips"][0]["loop"], true);
  // Frames are indexes into the sprites array, so `a b` becomes 0 and 1.
  EXPECT_EQ(json["clips"][0]["frames"], (std::vector<int>{0, 1}));
  // Both spaces inside the quoted name must come through. Splitting the line at runs of spaces and
  // joining it again would leave one.
  EXPECT_EQ(json["clips"][1]["name"], "fall  down");
  EXPECT_EQ(json["clips"][1]["fps"].get<double>(), 2.5);
  EXPECT_EQ(json["clips"][1]["loop"], false);
  EXPECT_EQ(json["clips"][1]["frames"], (std::vector<int>{2}));
}

// Passing true adds the enlarged image and changes the name in the JSON, but must leave the
// art-pixel image byte for byte the same. Without it tiledPng stays empty.
TEST(SheetOutput, ATiledCopyIsAtMapPixelsAndTheGameKeepsTheArtPixels) {
  const auto plain = artmaker::MakeSheet(ParseText(kTinySource));
  EXPECT_TRUE(plain.tiledPng.empty());
  const auto output = artmaker::MakeSheet(ParseText(kTinySource), true);
  EXPECT_EQ(output.png, plain.png) << "the game's image is the same either way";
  EXPECT_EQ(nlohmann::json::parse(output.json)["image"], "tiny.art.png");
  // The map editor's copy: 2 PNG pixels per art pixel, as `scale 2` asks.
  const Rows tiled = {"KKyyRR", "KKyyRR", "......", "......", "WWKKWW", "WWKKWW"};
  // Each art pixel becomes a 2 by 2 block, so the 3 by 3 sheet grows to 6 by 6: `KyR` turns into
  // `KKyyRR`, twice.
  EXPECT_EQ(RowsFromImage(artmaker::DecodePng(output.tiledPng)), tiled);

  const engine::testing::TempFolder root;
  artmaker::WriteSheet(output, root.Path().string());
  // The widths show which image went under which name: 3 art pixels in tiny.art.png and 6 map
  // pixels in tiny.png.
  EXPECT_EQ(artmaker::DecodePng(ReadFileBytes(root / "Test" / "tiny.art.png")).Width(), 3);
  EXPECT_EQ(artmaker::DecodePng(ReadFileBytes(root / "Test" / "tiny.png")).Width(), 6);
}

// A sheet without clips leaves the key out altogether instead of writing an empty list.
TEST(SheetOutput, NoClipsKeyWithoutClips) {
  const auto output = artmaker::MakeSheet(ParseText("sheet A/b\nsprite a 1 1\nK\n"));
  EXPECT_FALSE(nlohmann::json::parse(output.json).contains("clips"));
}

TEST(SheetOutput, EqualSpritesFormAGridOfColumns) {
  std::string source = "sheet T/grid\nscale 1\ncolumns 3\n";
  // Each pass adds one solid sprite, 2 wide and 3 tall. Equal sizes make every cell a plain
  // multiple of that size.
  for (int i = 0; i < 7; ++i) source += "sprite s" + std::to_string(i) + " 2 3\nKK\nKK\nKK\n";
  const auto json = nlohmann::json::parse(artmaker::MakeSheet(ParseText(source)).json);
  for (int i = 0; i < 7; ++i) {
    // Sprite 5, for example, is in column 2 of row 1, so x is 4 and y is 3.
    EXPECT_EQ(json["sprites"][i]["x"], (i % 3) * 2) << i;
    EXPECT_EQ(json["sprites"][i]["y"], (i / 3) * 3) << i;
  }
  const auto image = artmaker::DecodePng(artmaker::MakeSheet(ParseText(source)).png);
  // Three columns of 2 pixels give 6. Seven sprites need three rows of 3 pixels, which gives 9,
  // although the last row holds one sprite.
  EXPECT_EQ(image.Width(), 6);
  EXPECT_EQ(image.Height(), 9);
}

// One axis word with the rows and pivot that the mirrored sprite must end up with.
struct MirrorCase {
  const char* axis;  // "" for the default
  Rows expected;
  double pivotX, pivotY;
};

// GoogleTest finds this overload through the parameter's type, so a failure shows the axis instead
// of raw bytes.
void PrintTo(const MirrorCase& mirror, std::ostream* out) {
  *out << "axis '" << mirror.axis << "'";
}

class SheetMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(SheetMirror, FlipsPixelsAndPivot) {
  // One column puts b right under a, so image rows 0 and 1 are the original and rows 2 and 3 the
  // mirror. With the default axis the mirror line ends in a space, which the parser must accept.
  const std::string source = std::string("sheet T/m\nscale 1\ncolumns 1\n") +
                             "sprite a 3 2 pivot 0.25 0.1\nKR.\nyW.\n" + "mirror b a " +
                             GetParam().axis + "\n";
  const auto sheet = ParseText(source);
  const auto image = artmaker::DecodePng(artmaker::MakeSheet(sheet).png);
  const Rows rows = RowsFromImage(image);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ((Rows{rows[0], rows[1]}), (Rows{"KR.", "yW."})) << "the original is untouched";
  EXPECT_EQ((Rows{rows[2], rows[3]}), GetParam().expected);
  // The pivot flips along with the pixels: 0.25 across becomes 1 - 0.25 = 0.75, and 0.1 in height
  // becomes 0.9. The other coordinate stays put.
  EXPECT_DOUBLE_EQ(sheet.sprites[1].pivotX, GetParam().pivotX);
  EXPECT_DOUBLE_EQ(sheet.sprites[1].pivotY, GetParam().pivotY);
}

// `x` swaps left and right, so `KR.` becomes `.RK`, while `y` swaps the two rows. Leaving the axis
// out must match `x`.
INSTANTIATE_TEST_SUITE_P(Axes, SheetMirror,
                         ::testing::Values(MirrorCase{"", {".RK", ".Wy"}, 0.75, 0.1},
                                           MirrorCase{"x", {".RK", ".Wy"}, 0.75, 0.1},
                                           MirrorCase{"y", {"yW.", "KR."}, 0.25, 0.9}),
                         testing_support::PrintedName());

// The colour channels must come back unchanged beside an alpha of 0x80. Multiplying them by alpha
// on the way would turn 0x20 into about 0x10.
TEST(SheetOutput, TranslucentColourSurvivesThePng) {
  const auto output =
      artmaker::MakeSheet(ParseText("sheet T/a\nscale 1\ncolor Z #20406080\nsprite a 1 1\nZ\n"));
  EXPECT_EQ(artmaker::DecodePng(output.png).At(0, 0), (artmaker::Rgba{0x20, 0x40, 0x60, 0x80}));
}

// Gives plain char, so the bytes can be copied into a std::string and searched. A missing file
// reads as empty.
std::vector<char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SheetOutput, SameSourceWritesTheSameBytes) {
  const engine::testing::TempFolder folder;
  const std::filesystem::path root = folder / "out";
  std::vector<char> firstPng;
  std::vector<char> firstJson;
  for (int run = 0; run < 2; ++run) {
    // A fresh parse each time: nothing may depend on addresses, clocks or leftover state.
    artmaker::WriteSheet(artmaker::MakeSheet(ParseText(kTinySource)), root.string());
    const auto png = ReadBytes(root / "Test" / "tiny.png");
    const auto json = ReadBytes(root / "Test" / "tiny.json");
    // Without this check a PNG that was never written would read as empty in both runs and still
    // compare equal.
    ASSERT_FALSE(png.empty());
    if (run == 0) {
      firstPng = png;
      firstJson = json;
      // Removing the whole output folder makes the second run write everything anew, so its bytes
      // cannot be leftovers of the first.
      std::filesystem::remove_all(root);
    } else {
      EXPECT_EQ(png, firstPng);
      EXPECT_EQ(json, firstJson);
    }
  }
  // Built from a range because PNG data holds zero bytes, where a C string would end.
  const std::string text(firstPng.begin(), firstPng.end());
  EXPECT_EQ(text.find("tIME"), std::string::npos) << "a time chunk would change every build";
}

TEST(Preview, ShowsGridCheckerboardAndLabels) {
  const auto sheet =
      ParseText("sheet T/p\nscale 4\ncolumns 2\nsprite a 2 2\nKK\n..\nsprite b 2 2\nWW\nWW\n");
  const int zoom = 10;
  const auto preview = artmaker::RenderPreview(sheet, zoom);
  // The width is three gutters plus two sprites of 2 art pixels at zoom 10, so what remains after
  // taking off 40 is split in three.
  const int gutter = (preview.Width() - 2 * 2 * zoom) / 3;
  ASSERT_GT(gutter, 0);
  EXPECT_EQ(preview.Height(), 2 * zoom + 2 * gutter);
  // The preview ignores the sheet's own scale: zoom alone sets the size.
  const auto grid = preview.At(0, 0);
  EXPECT_EQ(preview.At(gutter + 2 * zoom, 0), grid);
  // Sprite a's clear lower half shows as an opaque checkerboard of two greys.
  const auto lowerLeft = preview.At(gutter + 1, gutter + zoom + 1);
  // One zoom step to the right of lowerLeft is the next art pixel, which is clear too, so only the
  // checkerboard can make the two differ.
  const auto lowerRight = preview.At(gutter + zoom + 1, gutter + zoom + 1);
  EXPECT_EQ(lowerLeft.a, 255);
  EXPECT_NE(lowerLeft, lowerRight);
  EXPECT_NE(lowerLeft, grid);
  // Away from the label in the top-left corner, the art is drawn as is.
  EXPECT_EQ(preview.At(gutter + 2 * zoom - 1, gutter + zoom - 1),
            arttest::RepoPalette().ColourOf('K'));
  // b starts at two gutters plus 20, so this is the last pixel of its bottom-right art pixel.
  EXPECT_EQ(preview.At(2 * gutter + 4 * zoom - 1, gutter + 2 * zoom - 1),
            arttest::RepoPalette().ColourOf('W'));
}

}  // namespace
