/*
 * Loads a file's bytes and decodes them as a WAV by fixed offsets. Tags and sizes are handed back
 * as found, not checked, so judging them is left to the test.
 */
#include "tests/tools_sound/WavFileReader.h"

#include <fstream>
#include <iterator>

namespace {

// Goes from the highest byte down: 0x44 0xAC gives 0xAC, then 0xAC44, which is 44100. The caller
// must make sure that all `size` bytes exist.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

}  // namespace

WavFile ReadWav(const std::vector<std::uint8_t>& bytes) {
  WavFile wav;
  if (bytes.size() < 44) return wav;
  wav.riffTag = Tag(bytes, 0);
  wav.riffSize = Little(bytes, 4, 4);
  wav.waveTag = Tag(bytes, 8);
  wav.formatTag = Tag(bytes, 12);
  wav.formatSize = Little(bytes, 16, 4);
  wav.format = static_cast<std::uint16_t>(Little(bytes, 20, 2));
  wav.channels = static_cast<std::uint16_t>(Little(bytes, 22, 2));
  wav.sampleRate = Little(bytes, 24, 4);
  wav.byteRate = Little(bytes, 28, 4);
  wav.blockAlign = static_cast<std::uint16_t>(Little(bytes, 32, 2));
  wav.bitsPerSample = static_cast<std::uint16_t>(Little(bytes, 34, 2));
  wav.dataTag = Tag(bytes, 36);
  wav.dataSize = Little(bytes, 40, 4);
  // Runs to the real end of the file, not to dataSize; an odd last byte is dropped.
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
    wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, at, 2)));
  }
  return wav;
}

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>());
}
