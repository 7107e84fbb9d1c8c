/*
 * Picks the parser and renderer by the recipe's extension and the writer by the output's. Make
 * renders the whole clip in memory and checks its peak before it calls a writer, so a refused
 * sound leaves an existing output file alone.
 */
#include "tools/sfxsynth/SoundMaker.h"

#include <sstream>
#include <stdexcept>

#include "tools/sfxsynth/MusicRenderer.h"
#include "tools/sfxsynth/MusicScoreParser.h"
#include "tools/sfxsynth/OggWriter.h"
#include "tools/sfxsynth/SfxRecipeParser.h"
#include "tools/sfxsynth/SfxRenderer.h"
#include "tools/sfxsynth/WavWriter.h"

namespace sfxsynth {
namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the suffix. Case counts: "a.OGG" does not end in ".ogg".
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

AudioBuffer SoundMaker::Render(const std::string& path) {
  if (EndsWith(path, ".sfx")) return SfxRenderer::Render(SfxRecipeParser::ParseFile(path));
  if (EndsWith(path, ".music")) return MusicRenderer::Render(MusicScoreParser::ParseFile(path));
  throw std::runtime_error(path + ": not a .sfx or .music recipe");
}

void SoundMaker::Make(const std::string& recipePath, const std::string& outputPath) {
  const AudioBuffer buffer = Render(recipePath);
  // A peak equal to the limit is refused too.
  if (buffer.Peak() >= kMaxPeak) {
    std::ostringstream message;
    message << recipePath << ": peak " << buffer.Peak() << " of full scale reaches the limit "
            << kMaxPeak << "; lower the volume";
    throw std::runtime_error(message.str());
  }
  if (EndsWith(outputPath, ".ogg")) {
    OggWriter::Write(buffer, outputPath);
  } else {
    WavWriter::Write(buffer, outputPath);
  }
}

}  // namespace sfxsynth
