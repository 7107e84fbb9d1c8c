/*
 * Checks how GraphicsMachine judges from its four fields alone whether OpenGL would run in
 * software and whether SDL's software renderer is the better choice, without creating a window or
 * a GL context.
 */
#include "engine/render/GraphicsMachine.h"

#include <gtest/gtest.h>

#include "tests/support/CaseNames.h"

namespace {

struct MachineCase {
  const char* name;
  engine::GraphicsMachine machine;
  bool glIsSoftware;
  bool prefersSdlSoftware;
};

class GraphicsMachineChoice : public ::testing::TestWithParam<MachineCase> {};

TEST_P(GraphicsMachineChoice, KnowsSoftwareGlWithoutLoadingIt) {
  const MachineCase& c = GetParam();
  EXPECT_EQ(c.machine.glIsSoftware(), c.glIsSoftware);
  EXPECT_EQ(c.machine.prefersSdlSoftwareRenderer(), c.prefersSdlSoftware);
}

// OpenGL counts as software without a GPU device, with the Mesa switch on, or with llvmpipe or
// softpipe as the Gallium driver. Switching Mesa's software off does not help when the device is
// missing. SDL's renderer is preferred in those same cases, unless the first field names a
// renderer: PlayerNamedGlOnSoftware keeps its choice.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsMachineChoice,
    ::testing::Values(
        MachineCase{"GpuKeepsGl", {"", "", "", true}, false, false},
        MachineCase{"NoGpuDeviceMeansSoftwareGl", {"", "", "", false}, true, true},
        MachineCase{"MesaForcedSoftware", {"", "1", "", true}, true, true},
        MachineCase{"MesaForcedSoftwareSpelledTrue", {"", "TRUE", "", true}, true, true},
        MachineCase{"MesaForcedSoftwareSpelledYes", {"", "yes", "", true}, true, true},
        MachineCase{"MesaToldNotToUseSoftware", {"", "0", "", true}, false, false},
        MachineCase{"MesaFalseCannotMakeAGpuAppear", {"", "false", "", false}, true, true},
        MachineCase{"GalliumLlvmpipe", {"", "", "llvmpipe", true}, true, true},
        MachineCase{"GalliumSoftpipeAnyCase", {"", "", "SoftPipe", true}, true, true},
        MachineCase{"GalliumHardwareDriver", {"", "", "iris", true}, false, false},
        MachineCase{"PlayerNamedGlOnSoftware", {"opengl", "1", "", false}, true, false},
        MachineCase{"PlayerNamedARendererOnGpu", {"opengles2", "", "", true}, false, false}),
    testing_support::CaseName());

}  // namespace
