#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace rendertest {

/// 0xRRGGBBAA colours used by the pixel tests.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0x00FF00FF;
constexpr uint32_t kBlue = 0x0000FFFF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
/// The test camera's background.
constexpr uint32_t kBackground = 0x204060FF;

/// A sprite of one colour, `width`x`height` texture pixels at `pixelsPerUnit`.
std::shared_ptr<engine::Sprite> SolidSprite(int width, int height, uint32_t rgba,
                                            float pixelsPerUnit = 10);
/// A sprite whose four quadrants are red (top-left), green (top-right), blue (bottom-left)
/// and white (bottom-right): shows every flip and rotation.
std::shared_ptr<engine::Sprite> QuadrantSprite(int size, float pixelsPerUnit = 10);

/// True when the two colours differ by at most `tolerance` in every channel.
bool NearColor(uint32_t a, uint32_t b, int tolerance = 2);
std::string ColorText(uint32_t rgba);

/// A scene with a camera at the origin drawn into a 160x90 off-screen target at 10 pixels per
/// world unit: world (0, 0) is pixel (80, 45), world y up is screen y down.
class OffscreenScene : public ::testing::Test {
 protected:
  OffscreenScene();

  /// Runs one scene frame, which renders into the target.
  void RenderFrame() { scene.Frame(1.0f / 60.0f); }
  uint32_t Pixel(int x, int y) const { return target.PixelAt(x, y); }
  /// Every pixel of the rectangle has `rgba` (within tolerance); reports the first that not.
  ::testing::AssertionResult RectIs(int x, int y, int w, int h, uint32_t rgba) const;
  engine::GameObject& Object(engine::Vec3 position);

  engine::Scene scene;
  engine::OffscreenBackend target{160, 90};
  engine::RenderSystem render{scene, &target};
  engine::Camera* camera = nullptr;
};

}  // namespace rendertest
