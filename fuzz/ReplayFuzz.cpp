// The replay reader: any text is a recording or an error naming its line, and a recording
// read back feeds its frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputRecordingReader.h"
#include "engine/input/ReplayInput.h"

namespace {
// A recording may claim any number of frames; this many show that feeding them works.
constexpr uint64_t kFramesFed = 2000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::InputRecordingReader::Result result = engine::InputRecordingReader::Parse(text, "fuzz");
  if (!result.ok()) return 0;
  engine::ReplayInput replay(std::move(result.recording));
  engine::InputFrame frame;
  const uint64_t frames = std::min(replay.recording().frameCount, kFramesFed);
  for (uint64_t i = 0; i < frames && !replay.finished(); ++i) {
    (void)replay.nextFrameTime();
    replay.Sample(frame);
  }
  return 0;
}
