// Checks the shipped art sources keep the sizes, counts and properties the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/CaseNames.h"
#include "tests/tools_art/ArtTestSupport.h"
#include "tools/artmaker/ArtMaker.h"
#include "tools/artmaker/Image.h"
#include "tools/artmaker/SheetLayout.h"

namespace {

// Callers pass the subfolder and extension too, as in `tiles/map1.sprites`.
std::string ArtPath(const std::string& relative) {
  return std::string(PEPPERLOFT_SOURCE_DIR) + "/content/art/" + relative;
}

// Parses the file anew on each call. The interface fixture further down keeps one result for all
// its tests instead.
artmaker::SheetSource Load(const std::string& relative) {
  return artmaker::LoadSource(ArtPath(relative), arttest::RepoPalette());
}

// Copies one sprite into an image of exactly its own size, without sheet layout or scale, so that
// column checks see that sprite's pixels and nothing of its neighbours.
artmaker::Image ToImage(const artmaker::SpriteArt& sprite) {
  artmaker::Image image(sprite.width, sprite.height);
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) image.Set(x, y, sprite.At(x, y));
  }
  return image;
}

// The source path is relative to the art folder, and the sheet is the name its `sheet` line must
// give. The count has to change here whenever tiles are added to or removed from the source.
struct TileSheet {
  const char* source;
  const char* sheet;
  std::size_t count;
  int side;  // art pixels
};

void PrintTo(const TileSheet& sheet, std::ostream* out) {
  *out << sheet.source;
}

class ShippedTileSheet : public ::testing::TestWithParam<TileSheet> {};

// Tile ids are sprite index + 1 and the map editor slices the image as a grid, so every
// sprite must be one tile, named by its id, in an 8-wide grid with nothing in between.
TEST_P(ShippedTileSheet, IsAGridOfTilesNamedById) {
  const TileSheet& expected = GetParam();
  const auto source = Load(expected.source);
  EXPECT_EQ(source.sheet, expected.sheet);
  EXPECT_EQ(source.scale, 4);
  // Stops on a wrong count, since a sheet with missing or extra tiles would only repeat the same
  // fault in the loop.
  ASSERT_EQ(source.sprites.size(), expected.count);
  // Cells come in sprite order, so one index serves both lists.
  const auto layout = artmaker::SheetLayout::Compute(source);
  for (std::size_t i = 0; i < source.sprites.size(); ++i) {
    SCOPED_TRACE("sprite " + std::to_string(i));
    EXPECT_EQ(source.sprites[i].width, expected.side);
    EXPECT_EQ(source.sprites[i].height, expected.side);
    // With 14-pixel tiles, sprite 10 is in column 2 of row 1 and must start at x 28, y 14. A
    // single tile of another size, or any gap, would shift the cells after it.
    EXPECT_EQ(layout.cells[i].x, static_cast<int>(i % 8) * expected.side);
    EXPECT_EQ(layout.cells[i].y, static_cast<int>(i / 8) * expected.side);
  }
}

// At scale 4 the 14-pixel tiles cover 56 map pixels and the 8-pixel ones 32. The last two sheets
// hold fewer than eight tiles, so they fill just part of the first row.
INSTANTIATE_TEST_SUITE_P(
    Sheets, ShippedTileSheet,
    ::testing::Values(TileSheet{"tiles/map1.sprites", "Maps/map1", 80, 14},
                      TileSheet{"tiles/map2.sprites", "Maps/map2", 80, 14},
                      TileSheet{"tiles/map3.sprites", "Maps/map3", 80, 14},
                      TileSheet{"tiles/map4.sprites", "Maps/map4", 80, 14},
                      TileSheet{"tiles/tiles_modern.sprites", "OtherMaps/tiles_modern", 48, 8},
                      TileSheet{"tiles/destroyblock_new.sprites", "OtherMapImages/destroyblock_new",
                                2, 8},
                      TileSheet{"tiles/bonusblock.sprites", "OtherMapImages/bonusblock", 1, 8}),
    testing_support::PrintedName());

// Names count from 1, so sprite 0 is `1` and sprite 79 is `80`. As all four sheets follow this, a
// tile id means the same cell on each of them. The other tile sheets are not held to it.
TEST(ShippedTileSheets, ClassicSheetsNameTilesByIdAndShareTheirOrder) {
  for (int n = 1; n <= 4; ++n) {
    const auto source = Load("tiles/map" + std::to_string(n) + ".sprites");
    for (std::size_t i = 0; i < source.sprites.size(); ++i) {
      EXPECT_EQ(source.sprites[i].name, std::to_string(i + 1)) << "map" << n;
    }
  }
}

// The number of pixels that differ between two columns of an image.
int ColumnDifference(const artmaker::Image& image, int a, int b) {
  int differing = 0;
  for (int y = 0; y < image.Height(); ++y) differing += image.At(a, y) == image.At(b, y) ? 0 : 1;
  return differing;
}

// Group and layer make up the file name: group 2, layer 1 is bg2_1. Layer 0 is the farthest.
struct BackgroundLayer {
  int group;
  int layer;
};

void PrintTo(const BackgroundLayer& bg, std::ostream* out) {
  *out << "bg" << bg.group << "_" << bg.layer;
}

class ShippedBackground : public ::testing::TestWithParam<BackgroundLayer> {};

TEST_P(ShippedBackground, WrapsSeamlesslyWithTheRightOpacity) {
  const auto [group, layer] = GetParam();
  const std::string name = "bg" + std::to_string(group) + "_" + std::to_string(layer);
  const auto source = Load("backgrounds/" + name + ".sprites");
  EXPECT_EQ(source.sheet, "Backgrounds/" + name);
  // Just one sprite is allowed, as the checks below look at the first one alone.
  ASSERT_EQ(source.sprites.size(), 1u);
  const auto image = ToImage(source.sprites[0]);
  // A minimum width also ensures that there are inner neighbours to measure the seam against.
  ASSERT_GE(image.Width(), 64);

  const auto& pixels = image.Pixels();
  // Counts fully clear pixels. One with any alpha above 0 counts as drawn.
  const auto clear = std::count_if(pixels.begin(), pixels.end(), [](auto p) { return p.a == 0; });
  if (layer == 0) {
    EXPECT_EQ(clear, 0) << "the farthest layer hides whatever is behind it";
  } else {
    EXPECT_GT(clear, 0) << "nearer layers let the farther ones show through";
    // The cast keeps both sides signed, as count_if returns a signed number and size() an unsigned
    // one.
    EXPECT_LT(clear, static_cast<long>(pixels.size())) << "an empty layer";
  }
  // The seam (last column against the first) must look like any other pair of neighbours.
  int worstInside = 0;
  // Takes the most uneven pair of neighbours as the limit. If the worst pair differs in 9 pixels,
  // the seam may differ in up to 9, so a busy picture is allowed a rougher seam than a plain one.
  for (int x = 0; x + 1 < image.Width(); ++x) {
    worstInside = std::max(worstInside, ColumnDifference(image, x, x + 1));
  }
  EXPECT_LE(ColumnDifference(image, image.Width() - 1, 0), worstInside);
}

// The lambda is called on the spot and yields all 12 pairs, from bg0_0 to bg3_2.
INSTANTIATE_TEST_SUITE_P(Layers, ShippedBackground, ::testing::ValuesIn([] {
                           std::vector<BackgroundLayer> all;
                           for (int g = 0; g < 4; ++g) {
                             for (int l = 0; l < 3; ++l) all.push_back({g, l});
                           }
                           return all;
                         }()),
                         testing_support::PrintedName());

// The sheet is parsed once for the whole suite and shared through a static pointer, so tests must
// only read it.
class ShippedInterface : public ::testing::Test {
 protected:
  // GoogleTest calls this before the first test of the suite and TearDownTestSuite after the last,
  // so source_ is set whenever a test body runs.
  static void SetUpTestSuite() { source_ = new artmaker::SheetSource(Load("ui/ui.sprites")); }
  static void TearDownTestSuite() { delete source_; }

  // A missing name is recorded as a failure, but the first sprite is returned in its place, so the
  // caller gets a valid reference and the remaining names are still checked. ASSERT cannot be used
  // here, as it returns without a value. On an empty sheet, at() throws.
  const artmaker::SpriteArt& Sprite(const std::string& name) {
    const int index = source_->IndexOf(name);
    EXPECT_GE(index, 0) << "missing sprite " << name;
    return source_->sprites.at(static_cast<std::size_t>(std::max(index, 0)));
  }

  static artmaker::SheetSource* source_;
};

artmaker::SheetSource* ShippedInterface::source_ = nullptr;

TEST_F(ShippedInterface, HasEveryPieceInBothLooks) {
  EXPECT_EQ(source_->sheet, "UI/ui");
  for (const char* button : {"play", "pause", "resume", "home", "replay", "next", "close", "ok",
                             "settings", "sound_on", "sound_off"}) {
    // For `play` this looks up btn_play and btn_play_pressed.
    const auto& normal = Sprite(std::string("btn_") + button);
    const auto& pressed = Sprite(std::string("btn_") + button + "_pressed");
    EXPECT_EQ(normal.width, pressed.width) << button;
    EXPECT_NE(normal.pixels, pressed.pixels) << button << ": pressed must look different";
  }
  for (const char* name :
       {"panel", "panel_dark", "popup", "level_open", "level_pressed", "level_locked", "icon_coin",
        "icon_life", "icon_time", "icon_score", "logo", "digit_x"}) {
    // The result is not needed: the lookup itself reports a missing piece.
    Sprite(name);
  }
  // C++ guarantees that the digit characters follow one another, so the loop covers digit_0 to
  // digit_9.
  for (char d = '0'; d <= '9'; ++d) {
    const auto& digit = Sprite(std::string("digit_") + d);
    EXPECT_EQ(digit.width, Sprite("digit_0").width) << "counters need equal-width digits";
  }
}

TEST_F(ShippedInterface, TouchControlsAreTranslucent) {
  for (const char* control : {"left", "right", "down", "jump", "fire"}) {
    // The empty suffix is the control at rest, so each control is checked in both looks.
    for (const std::string suffix : {"", "_pressed"}) {
      const auto& sprite = Sprite(std::string("touch_") + control + suffix);
      // One partly transparent pixel is enough. Fully clear and fully opaque pixels do not count.
      const bool translucent = std::any_of(sprite.pixels.begin(), sprite.pixels.end(),
                                           [](auto p) { return p.a > 0 && p.a < 255; });
      EXPECT_TRUE(translucent) << control << suffix;
    }
  }
}

// A 9-slice stretches the middle rows and columns: they must all be identical, or the
// stretched panel shows smeared details.
TEST_F(ShippedInterface, PanelsStretchCleanlyBetweenTheirMargins) {
  struct Slice {
    const char* name;
    int margin;  // art pixels
  };
  for (const Slice slice : {Slice{"panel", 4}, Slice{"panel_dark", 4}, Slice{"popup", 8}}) {
    const auto& sprite = Sprite(slice.name);
    const auto image = ToImage(sprite);
    const int first = slice.margin;
    // With margin 4, column 4 is the reference and each later column up to the right margin must
    // match it over its full height, because the top and bottom edges stretch sideways too.
    for (int x = first + 1; x < image.Width() - slice.margin; ++x) {
      EXPECT_EQ(ColumnDifference(image, first, x), 0) << slice.name << " column " << x;
    }
    // The same for rows, over the full width, since the side edges stretch downwards.
    for (int y = first + 1; y < image.Height() - slice.margin; ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        EXPECT_EQ(image.At(x, y), image.At(x, first)) << slice.name << " row " << y;
      }
    }
  }
}

}  // namespace
