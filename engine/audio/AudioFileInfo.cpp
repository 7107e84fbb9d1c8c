#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <fstream>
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

// The parts of a file the readers ask for, read where they lie: a sound's header and page
// headers are a few bytes each, and the samples between them are never read.
class FileBytes {
 public:
  explicit FileBytes(const std::filesystem::path& file) : in_(file, std::ios::binary) {
    if (in_) {
      in_.seekg(0, std::ios::end);
      size_ = static_cast<uint64_t>(std::max<std::streamoff>(in_.tellg(), 0));
    }
  }
  bool ok() const { return static_cast<bool>(in_); }
  uint64_t size() const { return size_; }
  /// `count` bytes from `at`; fewer at the end of the file.
  std::string Read(uint64_t at, size_t count) {
    if (at >= size_) return {};
    count = static_cast<size_t>(std::min<uint64_t>(count, size_ - at));
    std::string bytes(count, '\0');
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    in_.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in_.gcount(), 0)));
    return bytes;
  }

 private:
  std::ifstream in_;
  uint64_t size_ = 0;
};

const unsigned char* Data(const std::string& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// RIFF chunks: "fmt " gives the layout, "data" the size of the samples.
std::optional<AudioFileInfo> ReadWav(FileBytes& file) {
  std::string head = file.Read(0, 12);
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  AudioFileInfo info;
  uint32_t blockAlign = 0;
  bool haveData = false;
  for (uint64_t at = 12; at + 8 <= file.size();) {
    std::string chunk = file.Read(at, 8);
    if (chunk.size() < 8) break;
    std::string_view id(chunk.data(), 4);
    uint64_t size = ReadU32(Data(chunk) + 4);
    uint64_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= file.size()) {
      std::string format = file.Read(body, 16);
      info.channels = ReadU16(Data(format) + 2);
      info.sampleRate = int(ReadU32(Data(format) + 4));
      blockAlign = ReadU16(Data(format) + 12);
    } else if (id == "data") {
      // A file cut short holds fewer samples than its header claims: count what is there.
      uint64_t present = file.size() - body;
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
std::optional<AudioFileInfo> ReadOgg(FileBytes& file) {
  constexpr size_t kHeader = 27;
  std::string first = file.Read(0, kHeader);
  if (first.size() < kHeader || first.substr(0, 4) != "OggS") return std::nullopt;
  uint64_t packet = kHeader + Data(first)[26];
  std::string identification = file.Read(packet, 16);
  if (identification.size() < 16 || identification.substr(0, 7) != "\x01vorbis") {
    return std::nullopt;
  }
  AudioFileInfo info;
  info.channels = Data(identification)[11];
  info.sampleRate = int(ReadU32(Data(identification) + 12));
  uint64_t granule = ~uint64_t(0);
  for (uint64_t at = 0; at + kHeader <= file.size();) {
    std::string page = file.Read(at, kHeader);
    if (page.size() < kHeader || page.substr(0, 4) != "OggS") break;
    size_t segments = Data(page)[26];
    if (at + kHeader + segments > file.size()) break;
    std::string lacing = file.Read(at + kHeader, segments);
    uint64_t body = 0;
    for (unsigned char lace : lacing) body += lace;
    if (at + kHeader + segments + body > file.size()) break;  // a cut-off last page
    uint64_t pageGranule = ReadU64(Data(page) + 6);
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
  FileBytes bytes(file);
  if (!bytes.ok()) return std::nullopt;
  if (auto wav = ReadWav(bytes)) return wav;
  return ReadOgg(bytes);
}

}  // namespace engine
