/*
 * Decodes an Ogg Vorbis file held in memory into interleaved floats, with libvorbisfile pulling
 * its input through ReadMemory.
 */
#include "tests/tools_sound/OggFileReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace sfxsynth {
namespace {

struct Memory {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto& memory = *static_cast<Memory*>(source);
  std::size_t wanted = size * count;
  // Cannot wrap below zero: each read advances the position by at most what is left.
  std::size_t left = memory.bytes->size() - memory.at;
  std::size_t taken = std::min(wanted, left);
  std::memcpy(out, memory.bytes->data() + memory.at, taken);
  memory.at += taken;
  // Counts whole items, as fread does; zero at the end of the bytes tells the library that the
  // stream is over.
  return size ? taken / size : 0;
}

}  // namespace

OggFile DecodeOgg(const std::vector<std::uint8_t>& bytes) {
  OggFile file;
  Memory memory{&bytes};
  OggVorbis_File vorbis;
  // No seek callback: the file is read straight through, as a stream.
  ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&memory, &vorbis, nullptr, 0, callbacks) != 0) return file;
  const vorbis_info* info = ov_info(&vorbis, -1);
  file.channels = info->channels;
  file.sampleRate = info->rate;
  for (;;) {
    float** planes = nullptr;
    int section = 0;
    long frames = ov_read_float(&vorbis, &planes, 4096, &section);
    if (frames <= 0) {
      // Zero means a normal end, a negative value a fault in the stream. After a fault, the
      // samples decoded so far stay in the result with ok false.
      file.ok = frames == 0;
      break;
    }
    for (long i = 0; i < frames; ++i) {
      for (int c = 0; c < file.channels; ++c) file.samples.push_back(planes[c][i]);
    }
  }
  ov_clear(&vorbis);
  return file;
}

}  // namespace sfxsynth
