#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The fields of a canonical 44-byte-header PCM WAV file, read back independently of the
// writer so that tests can check what a player would see.
struct WavFile {
  std::string riffTag;
  std::uint32_t riffSize = 0;
  std::string waveTag;
  std::string formatTag;
  std::uint32_t formatSize = 0;
  std::uint16_t format = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t byteRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  std::string dataTag;
  std::uint32_t dataSize = 0;
  std::vector<std::int16_t> samples;
};

// Parses `bytes`; a file shorter than its header gives empty tags.
WavFile ReadWav(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
