/*
 * Shared helpers for render tests: sprites with known pixels, colour comparison with a tolerance,
 * and an offscreen scene with a camera ready to draw. Colours are packed as 0xRRGGBBAA throughout,
 * and Channel takes them apart for painting and comparing alike.
 */
#include "RenderTestSupport.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace rendertest {

namespace {
// No display in tests: SDL must never try to reach one.
const bool kDummyVideo = [] {
  // Runs during static initialisation, so the driver and asset root are set before main starts;
  // the bool exists only to trigger this.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Resources::SetRoot(PEPPERLOFT_ASSET_DIR);
  return true;
}();

// For 0x204060FF, shift 24 gives red 0x20 and shift 0 gives alpha 0xFF.
int Channel(uint32_t rgba, int shift) {
  return static_cast<int>((rgba >> shift) & 0xFF);
}

void FillRect(SDL_Surface* surface, int x, int y, int w, int h, uint32_t rgba) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(surface, &rect,
               SDL_MapRGBA(surface->format, Channel(rgba, 24), Channel(rgba, 16), Channel(rgba, 8),
                           Channel(rgba, 0)));
}
}  // namespace

std::shared_ptr<engine::Sprite> SolidSprite(int width, int height, uint32_t rgba,
                                            float pixelsPerUnit) {
  return std::make_shared<engine::Sprite>(engine::Sprite::Whole(
      engine::Texture::Solid(width, height, rgba), {0.5f, 0.5f}, pixelsPerUnit));
}

std::shared_ptr<engine::Sprite> QuadrantSprite(int size, float pixelsPerUnit) {
  auto texture = engine::Texture::Solid(size, size, kWhite);
  // The bottom-right quarter stays white, so all four corners differ and a flipped or rotated
  // sprite shows. With an odd size the right and bottom parts get the extra pixel: 5 splits into 2
  // and 3.
  int half = size / 2;
  FillRect(texture->surface(), 0, 0, half, half, kRed);
  FillRect(texture->surface(), half, 0, size - half, half, kGreen);
  FillRect(texture->surface(), 0, half, half, size - half, kBlue);
  return std::make_shared<engine::Sprite>(
      engine::Sprite::Whole(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit));
}

// The tolerance applies to each channel separately, alpha included, not to their sum.
bool NearColor(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {24, 16, 8, 0}) {
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
  }
  return true;
}

std::string ColorText(uint32_t rgba) {
  char text[16];
  std::snprintf(text, sizeof text, "#%08X", rgba);
  return text;
}

OffscreenScene::OffscreenScene() {
  scene.AddSystem(render);
  auto& cameraObject = scene.CreateObject("Camera");
  camera = &cameraObject.AddComponent<engine::Camera>();
  // Shows 9 world units from bottom to top.
  camera->halfHeight = 4.5f;
  camera->background = engine::Color::FromBytes(0x20, 0x40, 0x60);
}

::testing::AssertionResult OffscreenScene::RectIs(int x, int y, int w, int h, uint32_t rgba) const {
  // Stops at the first mismatch, and an empty rectangle passes. The far edges are excluded: x = 10
  // with w = 5 checks 10 to 14.
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      if (!NearColor(Pixel(px, py), rgba)) {
        return ::testing::AssertionFailure()
               << "pixel (" << px << ", " << py << ") is " << ColorText(Pixel(px, py))
               << ", expected " << ColorText(rgba);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

engine::GameObject& OffscreenScene::Object(engine::Vec3 position) {
  auto& object = scene.CreateObject("Object");
  object.transform().SetPosition(position);
  return object;
}

}  // namespace rendertest
