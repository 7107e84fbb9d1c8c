// sfxsynth: renders one sound recipe (.sfx effect or .music loop) to a 16-bit WAV file, or to
// Ogg Vorbis when the output's name ends in .ogg.
#include <cstdio>
#include <exception>

#include "tools/sfxsynth/SoundMaker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sfxsynth <recipe.sfx|score.music> <output.wav|output.ogg>\n");
    return 2;
  }
  try {
    sfxsynth::SoundMaker::Make(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
