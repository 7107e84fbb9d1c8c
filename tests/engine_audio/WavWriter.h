#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing {

/// Writes a 16-bit PCM WAV of `frames` samples per channel (a quiet square wave), optionally
/// with an odd-sized chunk before "fmt " (to check padding) or a data size that claims more
/// than the file holds (a cut-off file).
struct WavLayout {
  int sampleRate = 22050;
  int channels = 1;
  uint32_t frames = 0;
  bool oddChunkFirst = false;
  uint32_t claimedExtraBytes = 0;
};

inline void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
inline void PutU16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}

inline void WriteWav(const std::string& path, const WavLayout& layout) {
  const uint16_t blockAlign = uint16_t(layout.channels * 2);
  const uint32_t dataBytes = layout.frames * blockAlign;
  std::string body = "WAVE";
  if (layout.oddChunkFirst) {
    body += "LIST";
    PutU32(body, 3);
    body += "abc";
    body.push_back('\0');  // padding byte of the odd chunk
  }
  body += "fmt ";
  PutU32(body, 16);
  PutU16(body, 1);  // PCM
  PutU16(body, uint16_t(layout.channels));
  PutU32(body, uint32_t(layout.sampleRate));
  PutU32(body, uint32_t(layout.sampleRate) * blockAlign);
  PutU16(body, blockAlign);
  PutU16(body, 16);
  body += "data";
  PutU32(body, dataBytes + layout.claimedExtraBytes);
  for (uint32_t i = 0; i < layout.frames * uint32_t(layout.channels); ++i) {
    PutU16(body, (i / 50) % 2 ? 0x0400 : 0xFC00);
  }
  std::string file = "RIFF";
  PutU32(file, uint32_t(body.size()));
  file += body;
  std::ofstream(path, std::ios::binary) << file;
}

}  // namespace engine::testing
