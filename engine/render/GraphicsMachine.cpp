/*
 * Judges from environment variables and, on Linux, device nodes whether OpenGL would run in
 * software, and so whether SDL's 2D renderer suits better. This() gathers the facts into plain
 * fields and the two queries look only at those, so a value filled in by hand is judged the same
 * way.
 */
#include "engine/render/GraphicsMachine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable; from here on unset and empty mean the same.
  return value ? value : "";
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Mesa's reading of a boolean variable: 1, y, yes, t, true (any case) are true.
bool MesaTrue(const std::string& value) {
  const std::string v = Lower(value);
  return v == "1" || v == "y" || v == "yes" || v == "t" || v == "true";
}

#if defined(__linux__) && !defined(__ANDROID__)
bool LinuxHasGpuDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    // Searching back from position 0 makes this a prefix test: "renderD128" and "card0" both
    // match.
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}
#endif
}  // namespace

GraphicsMachine GraphicsMachine::This() {
  GraphicsMachine machine;
  machine.renderDriverHint = Environment("SDL_RENDER_DRIVER");
  machine.mesaAlwaysSoftware = Environment("LIBGL_ALWAYS_SOFTWARE");
  machine.galliumDriver = Environment("GALLIUM_DRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
  machine.hasGpuDevice = LinuxHasGpuDevice();
#endif
  return machine;
}

bool GraphicsMachine::glIsSoftware() const {
  // An explicit request for software outweighs a GPU that is present, so the device is considered
  // last.
  if (MesaTrue(mesaAlwaysSoftware)) return true;
  const std::string gallium = Lower(galliumDriver);
  if (gallium == "llvmpipe" || gallium == "softpipe" || gallium == "swr") return true;
  return !hasGpuDevice;
}

bool GraphicsMachine::prefersSdlSoftwareRenderer() const {
  return renderDriverHint.empty() && glIsSoftware();
}

}  // namespace engine
