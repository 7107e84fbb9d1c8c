#include "engine/audio/SoundMachine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace {

const std::vector<std::string> kCompiled = {"pipewire", "pulseaudio", "alsa", "sndio",
                                            "jack",     "dsp",        "disk", "dummy"};

struct DriverCase {
  const char* name;
  engine::SoundMachine machine;
  std::optional<std::string> drivers;
};

class SoundMachineDrivers : public ::testing::TestWithParam<DriverCase> {};

TEST_P(SoundMachineDrivers, SkipsOnlyDriversThatCannotPlayHere) {
  const DriverCase& c = GetParam();
  EXPECT_EQ(c.machine.DriversToTry(kCompiled), c.drivers);
}

// Fields: driver hint, sound devices, ALSA configuration, OSS device, checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundMachineDrivers,
    ::testing::Values(
        DriverCase{"SoundCardKeepsSdlsChoice", {"", true, false, false, true}, std::nullopt},
        DriverCase{
            "AlsaConfigurationKeepsSdlsChoice", {"", false, true, false, true}, std::nullopt},
        DriverCase{"NoDevicesTriesTheSoundServers",
                   {"", false, false, false, true},
                   "pipewire,pulseaudio,sndio,jack"},
        DriverCase{"NoDevicesButOssKeepsOss",
                   {"", false, false, true, true},
                   "pipewire,pulseaudio,sndio,jack,dsp"},
        DriverCase{"PlayerNamedADriver", {"alsa", false, false, false, true}, std::nullopt},
        DriverCase{
            "UncheckedPlatformKeepsSdlsChoice", {"", false, false, false, false}, std::nullopt}),
    testing_support::CaseName());

TEST(SoundMachineDriversOnly, NothingLeftMeansNothingToTry) {
  const engine::SoundMachine machine{"", false, false, false, true};
  EXPECT_EQ(machine.DriversToTry({"alsa", "disk", "dummy"}), std::string());
}

}  // namespace
