#include "engine/audio/AudioFileInfo.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine {

namespace {

uint32_t ReadU32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadU16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

uint64_t ReadU64(const unsigned char* p) {
  return uint64_t(ReadU32(p)) | uint64_t(ReadU32(p + 4)) << 32;
}

// RIFF chunks: "fmt " gives the layout, "data" the size of the samples.
std::optional<AudioFileInfo> ReadWav(std::string_view bytes) {
  auto data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  AudioFileInfo info;
  uint32_t blockAlign = 0;
  bool haveData = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view id = bytes.substr(at, 4);
    uint64_t size = ReadU32(data + at + 4);
    size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
      info.channels = ReadU16(data + body + 2);
      info.sampleRate = int(ReadU32(data + body + 4));
      blockAlign = ReadU16(data + body + 12);
    } else if (id == "data") {
      // A file cut short holds fewer samples than its header claims: count what is there.
      uint64_t present = bytes.size() - body;
      info.frames = blockAlign ? (size < present ? size : present) / blockAlign : 0;
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveData || blockAlign == 0 || info.sampleRate <= 0 || info.channels <= 0) {
    return std::nullopt;
  }
  return info;
}

// The identification packet (first page) gives the rate; the granule position of the last
// page is the number of samples per channel. Pages are walked one by one, so bytes that merely
// look like a page header inside the audio are never taken for one.
std::optional<AudioFileInfo> ReadOgg(std::string_view bytes) {
  auto data = reinterpret_cast<const unsigned char*>(bytes.data());
  constexpr size_t kHeader = 27;
  if (bytes.size() < kHeader || bytes.substr(0, 4) != "OggS") return std::nullopt;
  size_t packet = kHeader + data[26];
  if (packet + 16 > bytes.size() || bytes.substr(packet, 7) != "\x01vorbis") return std::nullopt;
  AudioFileInfo info;
  info.channels = data[packet + 11];
  info.sampleRate = int(ReadU32(data + packet + 12));
  uint64_t granule = ~uint64_t(0);
  for (size_t at = 0; at + kHeader <= bytes.size() && bytes.substr(at, 4) == "OggS";) {
    size_t segments = data[at + 26];
    if (at + kHeader + segments > bytes.size()) break;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += data[at + kHeader + i];
    if (at + kHeader + segments + body > bytes.size()) break;  // a cut-off last page
    uint64_t pageGranule = ReadU64(data + at + 6);
    if (pageGranule != ~uint64_t(0)) granule = pageGranule;  // all ones: no packet ends here
    at += kHeader + segments + body;
  }
  // No page with samples (a file cut after its headers) is as good as no sound.
  if (granule == ~uint64_t(0) || granule == 0 || info.sampleRate <= 0 || info.channels <= 0) {
    return std::nullopt;
  }
  info.frames = granule;
  return info;
}

}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (auto wav = ReadWav(bytes)) return wav;
  return ReadOgg(bytes);
}

}  // namespace engine
