/*
 * Encodes a buffer as WAV bytes in memory, header first, then hands them to WriteClipFile. The
 * sizes in the header are computed before any sample is written, so they must match what the loop
 * appends: two bytes per sample.
 */
#include "tools/sfxsynth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tools/sfxsynth/ClipFile.h"

namespace sfxsynth {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkSize = 16;
// 12 bytes of RIFF and WAVE, 8 + 16 of the format chunk, 8 of the data chunk's tag and size.
constexpr std::uint32_t kHeaderSize = 44;

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (const char letter : tag) out.push_back(static_cast<std::uint8_t>(letter));
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::int16_t ToPcm(float sample) {
  // Without the clamp a sample beyond full scale would not fit in 16 bits. 1.0 becomes 32767 and
  // -1.0 becomes -32767.
  const float clipped = std::clamp(sample, -1.0f, 1.0f);
  return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const AudioBuffer& buffer) {
  const auto channels = static_cast<std::uint32_t>(buffer.channels);
  const std::uint32_t blockAlign = channels * kBitsPerSample / 8;
  const auto dataSize = static_cast<std::uint32_t>(buffer.samples.size() * kBitsPerSample / 8);

  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + dataSize);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 100 mono samples give 44 - 8 + 200 = 236.
  PutLittleEndian(out, kHeaderSize - 8 + dataSize, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, kFormatChunkSize, 4);
  PutLittleEndian(out, kPcmFormat, 2);
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, kSampleRate, 4);
  PutLittleEndian(out, kSampleRate * blockAlign, 4);
  PutLittleEndian(out, blockAlign, 2);
  PutLittleEndian(out, kBitsPerSample, 2);
  PutTag(out, "data");
  PutLittleEndian(out, dataSize, 4);
  for (const float sample : buffer.samples) {
    // Going through uint16_t keeps the two's complement bits, so -1 is written as FF FF.
    PutLittleEndian(out, static_cast<std::uint16_t>(ToPcm(sample)), 2);
  }
  return out;
}

void WavWriter::Write(const AudioBuffer& buffer, const std::string& path) {
  WriteClipFile(Encode(buffer), path);
}

}  // namespace sfxsynth
