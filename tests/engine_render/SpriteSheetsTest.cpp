/*
 * Tests loading a sprite sheet, a JSON description beside a PNG image, through the static sheet
 * cache and resource root. The fixture writes a small sheet into a temporary folder and points the
 * resource root there, then undoes both afterwards. Tests load the sheet by its path without
 * extension and check sprites, clips, texture pixels and logged failures. Pixels are read from
 * disk on first use, so some tests change the image between loading the sheet and asking for its
 * surface. Cache and root are shared by the process, which is why they are reset around each test.
 */
#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteSheets.h"
#include "engine/resources/Resources.h"

namespace rendertest {
namespace {

namespace fs = std::filesystem;

// A two-sprite sheet with one clip, written into a resource root of its own.
class SheetFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    root = fs::temp_directory_path() / ("pepperloft_sheets_" + std::to_string(::getpid()));
    fs::create_directories(root / "Sheets");
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect right{4, 0, 4, 4};
    // A null rectangle fills the whole image red; the next fill then turns the right half, x 4 to
    // 7, green.
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 255, 0, 0, 255));
    SDL_FillRect(image, &right, SDL_MapRGBA(image->format, 0, 255, 0, 255));
    std::string error;
    ASSERT_TRUE(engine::PngFile::Write((root / "Sheets" / "pair.png").string(), image, error))
        << error;
    SDL_FreeSurface(image);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(root / "Sheets" / "pair.json") << R"({
      "image": "pair.png", "pixelsPerUnit": 4,
      "sprites": [
        {"name": "left", "x": 0, "y": 0, "w": 4, "h": 4, "pivotX": 0.5, "pivotY": 0},
        {"name": "right", "x": 4, "y": 0, "w": 4, "h": 4, "pivotX": 0.25, "pivotY": 1}
      ],
      "clips": [{"name": "blink", "fps": 6, "loop": false, "frames": [1, 0, 1]}]
    })";
    // Loaded sheets are cached by path, so without this a "Sheets/pair" left from an earlier test
    // would be returned instead of the files just written.
    engine::SpriteSheets::Clear();
    engine::Resources::SetRoot(root);
  }
  void TearDown() override {
    engine::SpriteSheets::Clear();
    // Later tests in the process expect the real asset folder, and the temporary one is about to
    // be deleted.
    engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
    fs::remove_all(root);
  }
  fs::path root;
};

TEST_F(SheetFolder, LoadsSpritesInStoredOrderWithTheirClips) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Sheets/pair");
  ASSERT_NE(sheet, nullptr);
  ASSERT_EQ(sheet->sprites.size(), 2u);
  EXPECT_EQ(sheet->sprites[0].name, "left");
  EXPECT_EQ(sheet->sprites[1].rect, (engine::PixelRect{4, 0, 4, 4}));
  EXPECT_EQ(sheet->sprites[1].pivot, (engine::Vec2{0.25f, 1}));
  EXPECT_FLOAT_EQ(sheet->sprites[0].pixelsPerUnit, 4);
  // 4 texture pixels at 4 pixels per unit make 1 world unit.
  EXPECT_EQ(sheet->sprites[0].worldSize(), (engine::Vec2{1, 1}));
  EXPECT_EQ(sheet->sprites[0].texture, sheet->texture);
  EXPECT_EQ(sheet->texture->width(), 8);
  EXPECT_EQ(sheet->FindSprite("right"), &sheet->sprites[1]);
  // Index 2 is one past the last sprite and gives null.
  EXPECT_EQ(sheet->sprite(2), nullptr);

  const engine::ClipData* clip = sheet->FindClip("blink");
  ASSERT_NE(clip, nullptr);
  // Clip frames are positions in the sheet's sprite list, here right, left, right, so the stored
  // order must be kept.
  EXPECT_EQ(clip->frames, (std::vector<int>{1, 0, 1}));
  EXPECT_FALSE(clip->loop);
  // Cached: the same sheet, so sprite pointers handed out stay valid.
  EXPECT_EQ(engine::SpriteSheets::Load("Sheets/pair"), sheet);
}

TEST_F(SheetFolder, TheTextureHoldsTheImagePixels) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Sheets/pair");
  ASSERT_NE(sheet, nullptr);
  SDL_Surface* s = sheet->texture->surface();
  const auto* pixels = static_cast<const uint8_t*>(s->pixels);
  EXPECT_EQ(pixels[0], 255);          // red at the left
  // Pixel 5 of the first row lies in the green half. At 4 bytes per pixel, in the order red,
  // green, blue, alpha, its green byte is number 21.
  EXPECT_EQ(pixels[5 * 4 + 1], 255);  // green at the right
}

TEST_F(SheetFolder, PixelsAreDecodedOnFirstUseNotAtLoad) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Sheets/pair");
  ASSERT_NE(sheet, nullptr);
  // The size is known from the header alone; the pixels are read when first needed, so a
  // file replaced in between shows that nothing was decoded at load.
  fs::path image = root / "Sheets" / "pair.png";
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  // Same size as the first image but blue, so the pixels alone tell which file was decoded.
  SDL_FillRect(other, nullptr, SDL_MapRGBA(other->format, 0, 0, 255, 255));
  std::string error;
  ASSERT_TRUE(engine::PngFile::Write(image.string(), other, error)) << error;
  SDL_FreeSurface(other);
  EXPECT_EQ(sheet->texture->width(), 8);
  EXPECT_EQ(sheet->texture->height(), 4);
  SDL_Surface* pixels = sheet->texture->surface();
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(static_cast<const uint8_t*>(pixels->pixels)[2], 255) << "blue, as the file is now";
}

TEST_F(SheetFolder, AnImageThatCannotBeDecodedLaterDrawsNothingAndIsReported) {
  const engine::SpriteSheet* sheet = engine::SpriteSheets::Load("Sheets/pair");
  ASSERT_NE(sheet, nullptr);
  std::ofstream(root / "Sheets" / "pair.png", std::ios::trunc) << "not a picture any more";
  // Empties the log so that the match below can only come from the failed decode.
  engine::Log::Clear();
  EXPECT_EQ(sheet->texture->surface(), nullptr);
  EXPECT_TRUE(engine::Log::Contains("pair.png"));
  EXPECT_EQ(sheet->texture->surface(), nullptr) << "and stays so, without trying again";
}

TEST_F(SheetFolder, AMissingSheetGivesNothingAndIsReported) {
  engine::Log::Clear();
  EXPECT_EQ(engine::SpriteSheets::Load("Sheets/none"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Sheets/none"));
  // The description stays and just the image goes. The sheet has not been loaded in this test, so
  // the cache cannot answer for it.
  fs::remove(root / "Sheets" / "pair.png");
  EXPECT_EQ(engine::SpriteSheets::Load("Sheets/pair"), nullptr);
}

}  // namespace
}  // namespace rendertest
