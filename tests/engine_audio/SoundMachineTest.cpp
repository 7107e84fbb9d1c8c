/*
 * Tests how the facts known about a machine's sound setup become the list of audio drivers to try.
 * The answer has three forms: no value leaves the choice to SDL, a comma-separated list names the
 * drivers worth trying, and an empty list means there are none. A table covers the first two forms
 * and a separate test the last.
 */
#include "engine/audio/SoundMachine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"

namespace {

// The expected lists keep this order, so moving an entry changes them too.
const std::vector<std::string> kCompiled = {"pipewire", "pulseaudio", "alsa", "sndio",
                                            "jack",     "dsp",        "disk", "dummy"};

engine::SoundMachine Machine(const char* hint, bool devices, bool alsaConfigured, bool oss,
                             bool checked) {
  engine::SoundMachine machine;
  machine.driverHint = hint;
  machine.hasSoundDevices = devices;
  machine.hasAlsaConfiguration = alsaConfigured;
  machine.hasOssDevice = oss;
  machine.checked = checked;
  return machine;
}

struct DriverCase {
  const char* name;
  const char* hint;
  bool devices;
  bool alsaConfigured;
  bool oss;
  bool checked;
  // A null pointer has to stay distinct from an empty list, and a std::string cannot be built from
  // it, so the test turns it into nullopt first.
  const char* drivers;  // nullptr: SDL's own choice
};

class SoundMachineDrivers : public ::testing::TestWithParam<DriverCase> {};

TEST_P(SoundMachineDrivers, SkipsOnlyDriversThatCannotPlayHere) {
  const DriverCase& c = GetParam();
  const engine::SoundMachine machine =
      Machine(c.hint, c.devices, c.alsaConfigured, c.oss, c.checked);
  const std::optional<std::string> expected =
      c.drivers ? std::optional<std::string>(c.drivers) : std::nullopt;
  EXPECT_EQ(machine.DriversToTry(kCompiled), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundMachineDrivers,
    ::testing::Values(
        DriverCase{"SoundCardKeepsSdlsChoice", "", true, false, false, true, nullptr},
        DriverCase{"AlsaConfigurationKeepsSdlsChoice", "", false, true, false, true, nullptr},
        DriverCase{"NoDevicesTriesTheSoundServers", "", false, false, false, true,
                   "pipewire,pulseaudio,sndio,jack"},
        DriverCase{"NoDevicesButOssKeepsOss", "", false, false, true, true,
                   "pipewire,pulseaudio,sndio,jack,dsp"},
        DriverCase{"PlayerNamedADriver", "alsa", false, false, false, true, nullptr},
        DriverCase{"UncheckedPlatformKeepsSdlsChoice", "", false, false, false, false, nullptr}),
    testing_support::CaseName());

TEST(SoundMachineDriversOnly, NothingLeftMeansNothingToTry) {
  // All three drivers are ruled out, yet the result must still hold a value: nullopt would hand
  // the choice back to SDL.
  EXPECT_EQ(Machine("", false, false, false, true).DriversToTry({"alsa", "disk", "dummy"}),
            std::string());
}

}  // namespace
