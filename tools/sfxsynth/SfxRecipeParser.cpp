/*
 * Builds an SfxRecipe in one pass over the lines. Whether a voice exists yet is the only parsing
 * state: global keys are taken before the first voice, and voice keys go to the latest one. Any
 * fault throws, so a caller never receives a partly filled recipe.
 */
#include "tools/sfxsynth/SfxRecipeParser.h"

#include <limits>

#include "tools/sfxsynth/PatchReader.h"
#include "tools/sfxsynth/RecipeError.h"
#include "tools/sfxsynth/RecipeLine.h"
#include "tools/sfxsynth/TextFile.h"

namespace sfxsynth {
namespace {

// Noise may change level at every sample; tones above hearing would only alias.
constexpr double kMaxFrequencyHz = 44100.0;
constexpr double kMaxVoiceSeconds = 10.0;

void ReadGlobal(const RecipeLine& line, SfxRecipe& recipe, bool inVoice) {
  if (inVoice) line.Fail("'" + line.Key() + "' belongs before the first voice");
  line.ExpectValues(1, 1);
  if (line.Key() == "volume") {
    recipe.volume = line.Number(1, 0.0, 1.0);
  } else {
    // The range passed to Integer makes this cast lossless.
    recipe.seed =
        static_cast<std::uint32_t>(line.Integer(1, 0, std::numeric_limits<std::uint32_t>::max()));
  }
}

// Must cover exactly the keys ReadVoiceKey handles, since its last branch takes whatever is left
// as "delay".
bool IsVoiceKey(const std::string& key) {
  return PatchReader::Knows(key) || key == "freq" || key == "hold" || key == "delay";
}

void ReadVoiceKey(const RecipeLine& line, SfxVoice& voice) {
  if (PatchReader::Apply(line, voice.patch)) return;
  line.ExpectValues(1, 1);
  if (line.Key() == "freq") {
    voice.frequency = line.Number(1, 10.0, kMaxFrequencyHz);
  } else if (line.Key() == "hold") {
    voice.hold = line.Number(1, 0.0, kMaxVoiceSeconds);
  } else {
    voice.delay = line.Number(1, 0.0, kMaxVoiceSeconds);
  }
}

}  // namespace

SfxRecipe SfxRecipeParser::Parse(std::string_view text, const std::string& source) {
  SfxRecipe recipe;
  const auto lines = RecipeLine::Split(text, source);
  for (const RecipeLine& line : lines) {
    const bool inVoice = !recipe.voices.empty();
    if (line.Key() == "volume" || line.Key() == "seed") {
      ReadGlobal(line, recipe, inVoice);
    } else if (line.Key() == "voice") {
      line.ExpectValues(0, 0);
      // The new voice starts from the defaults, not from the settings of the voice before it.
      recipe.voices.emplace_back();
    } else if (!IsVoiceKey(line.Key())) {
      line.Fail("unknown key '" + line.Key() + "'");
    } else if (!inVoice) {
      line.Fail("'" + line.Key() + "' must follow a 'voice' line");
    } else {
      ReadVoiceKey(line, recipe.voices.back());
    }
  }
  if (recipe.voices.empty()) {
    // No single line is to blame, so the error points at the end of the text.
    const int lastLine = RecipeLine::LastLineNumber(text);
    throw RecipeError(source, lastLine, "the recipe has no voice");
  }
  return recipe;
}

SfxRecipe SfxRecipeParser::ParseFile(const std::string& path) {
  return Parse(ReadTextFile(path), path);
}

}  // namespace sfxsynth
