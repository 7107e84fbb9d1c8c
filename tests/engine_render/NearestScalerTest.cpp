/*
 * Checks which texel a scaled run shows at a given pixel, including pixels outside the run and
 * empty runs, which must give a valid index or 0.
 */
#include "engine/render/NearestScaler.h"

#include <gtest/gtest.h>

namespace {

struct TexelCase {
  int pixel, texels, pixels;
  int texel;
  const char* why;
};

TEST(NearestScaler, PicksTheTexelUnderThePixelCentre) {
  // The position is (pixel + 0.5) * texels / pixels. Pixel 66 gives 66.5 * 3 / 200 = 0.9975,
  // within 1/64 of the edge, so texel 1; pixel 65 gives 0.9825 and stays in texel 0.
  const TexelCase cases[] = {
      {6, 2, 15, 0, "centre 6.5 of 15 pixels over 2 texels: inside the first"},
      {7, 2, 15, 1, "centre 7.5 on the texel edge: the texel right of it"},
      {14, 2, 15, 1, "the last pixel"},
      {0, 5, 5, 0, "one to one"},
      {4, 5, 5, 4, "one to one, last"},
      {2, 4, 3, 3, "shrinking: centre 2.5 is 3.33 texels in"},
      {66, 3, 200, 1, "centre under a 64th of a texel short of the edge: over it, as on a GPU"},
      {65, 3, 200, 0, "more than a 64th short: stays"},
      {40, 2, 15, 1, "beyond the run: the last texel"},
      {-3, 2, 15, 0, "before the run: the first texel"},
      {3, 0, 15, 0, "no texels"},
      {3, 2, 0, 0, "no pixels"},
  };
  for (const TexelCase& c : cases) {
    EXPECT_EQ(engine::NearestScaler::TexelForPixel(c.pixel, c.texels, c.pixels), c.texel) << c.why;
  }
}

}  // namespace
