/*
 * Checks that the effect and score parsers turn down bad text with a RecipeError that says where
 * and what the fault is. Each table row holds a text, the expected line and a piece of the
 * message. The test body wraps the parser call in a lambda, ErrorOf turns the exception into its
 * message, and ExpectLocatedError compares that message with the row. The two suites share these
 * helpers and differ in the parser they call, the source name they pass and their table.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "tools/sfxsynth/MusicScoreParser.h"
#include "tools/sfxsynth/RecipeError.h"
#include "tools/sfxsynth/SfxRecipeParser.h"

namespace sfxsynth {
namespace {

struct BadRecipe {
  const char* name;
  const char* text;
  int line;              // where the fault must be reported
  const char* fragment;  // part of the message that names the fault
};

// Lists the case by name rather than as raw bytes.
void PrintTo(const BadRecipe& c, std::ostream* out) {
  *out << c.name;
}

// Parses `text` and returns the fault's message; fails the test when it parses.
std::string ErrorOf(const std::function<void()>& parse) {
  // Catches RecipeError alone: another exception type leaves the helper, and GoogleTest reports it
  // as a failure of the test.
  try {
    parse();
  } catch (const RecipeError& error) {
    return error.what();
  }
  // Records the failure without stopping, so the caller still runs its checks on the empty string
  // and reports those as failed too.
  ADD_FAILURE() << "the recipe was accepted";
  return "";
}

void ExpectLocatedError(const std::string& message, const std::string& source,
                        const BadRecipe& recipe) {
  const std::string where = source + ":" + std::to_string(recipe.line) + ": ";
  // Taking the substring from position 0 works on an empty or short message as well; the
  // comparison then fails instead of throwing.
  EXPECT_EQ(message.substr(0, where.size()), where) << message;
  EXPECT_NE(message.find(recipe.fragment), std::string::npos) << message;
}

// Supplies the last part of the test's name. GoogleTest needs it unique within the suite and made
// of letters and digits, so a new row's name may hold no spaces or dashes.
std::string CaseName(const ::testing::TestParamInfo<BadRecipe>& info) {
  return info.param.name;
}

class SfxsynthBadEffectTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(SfxsynthBadEffectTest, ReportsFileAndLine) {
  const BadRecipe& recipe = GetParam();
  const std::string message = ErrorOf([&] { SfxRecipeParser::Parse(recipe.text, "bad.sfx"); });
  ExpectLocatedError(message, "bad.sfx", recipe);
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, SfxsynthBadEffectTest,
    ::testing::Values(
        BadRecipe{"UnknownWave", "voice\n  wave squre\n", 2, "unknown wave 'squre'"},
        BadRecipe{"UnknownKey", "voice\n  freq 440\n  wobble 3\n", 3, "unknown key 'wobble'"},
        BadRecipe{"VoiceKeyBeforeVoice", "volume 0.5\nwave square\nvoice\n", 2,
                  "must follow a 'voice' line"},
        BadRecipe{"GlobalAfterVoice", "voice\n  freq 440\nvolume 0.5\n", 3,
                  "belongs before the first voice"},
        BadRecipe{"NotANumber", "voice\n  attack fast\n", 2, "expects a number, got 'fast'"},
        BadRecipe{"TrailingGarbage", "voice\n  freq 440Hz\n", 2, "expects a number"},
        BadRecipe{"DutyOutOfRange", "voice\n  duty 1.5\n", 2, "outside"},
        BadRecipe{"NegativeRelease", "voice\n  release -0.1\n", 2, "outside"},
        BadRecipe{"FrequencyTooLow", "voice\n  freq 2\n", 2, "outside"},
        BadRecipe{"MissingValue", "voice\n  freq\n", 2, "needs more values"},
        BadRecipe{"TooManyValues", "voice\n  hold 0.1 0.2\n", 2, "too many values"},
        BadRecipe{"SlideWithoutTime", "voice\n  slide 12\n", 2, "needs more values"},
        BadRecipe{"SlideInNoTime", "voice\n  slide 12 0\n", 2, "outside"},
        BadRecipe{"RampWithoutTime", "voice\n  lowpass 1000 500\n", 2,
                  "needs an end value and seconds"},
        BadRecipe{"ArpeggioWithoutNotes", "voice\n  arpeggio 0.05 loop\n", 2,
                  "at least one semitone offset"},
        BadRecipe{"SeedNotWhole", "seed 1.5\nvoice\n", 1, "expects a whole number"},
        BadRecipe{"VoiceWithValue", "voice lead\n", 1, "too many values"},
        BadRecipe{"NoVoice", "# nothing but a comment\nvolume 0.5\n", 2, "the recipe has no voice"},
        BadRecipe{"EmptyFile", "", 1, "the recipe has no voice"}),
    CaseName);

// Five lines of a valid score that most bad cases extend by one fault: tempo (line 1), an
// instrument (2-3), a pattern of one bar (4-5).
#define HEAD "tempo 120\ninstrument lead\n  wave square\npattern riff\n  bar C4:8 E4:8\n"

// A fixture of its own keeps the tables apart, since GoogleTest ties each list of values to a
// fixture name and these texts are meant for the score parser.
class SfxsynthBadScoreTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(SfxsynthBadScoreTest, ReportsFileAndLine) {
  const BadRecipe& recipe = GetParam();
  const std::string message = ErrorOf([&] { MusicScoreParser::Parse(recipe.text, "bad.music"); });
  ExpectLocatedError(message, "bad.music", recipe);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, SfxsynthBadScoreTest,
    ::testing::Values(
        BadRecipe{"TempoOffTheSampleGrid", "tempo 97\n", 1,
                  "does not give a whole number of samples per beat"},
        BadRecipe{"TempoOutOfRange", "tempo 1000\n", 1, "outside"},
        BadRecipe{"HeaderAfterBlock", HEAD "meter 3 4\n", 6, "belongs before the first"},
        BadRecipe{"ShortBar", HEAD "channel lead\n  bar C4:4 r:4\n", 7,
                  "bar holds 8 steps; a bar is 16"},
        BadRecipe{"LongPatternBar", HEAD "pattern long\n  bar C4:16 D4:1\n", 7,
                  "bar holds 17 steps"},
        BadRecipe{"UnknownNote", HEAD "channel lead\n  bar H4:16\n", 7, "unknown note 'H4'"},
        BadRecipe{"OctaveTooHigh", HEAD "channel lead\n  bar C10:16\n", 7, "unknown note 'C10'"},
        BadRecipe{"NoteWithoutLength", HEAD "channel lead\n  bar C4 r:15\n", 7, "needs ':<steps>'"},
        BadRecipe{"ZeroLength", HEAD "channel lead\n  bar C4:0 r:16\n", 7, "at least one step"},
        BadRecipe{"EmptyBar", HEAD "channel lead\n  bar\n", 7, "needs more values"},
        BadRecipe{"UnknownInstrument", HEAD "channel piano\n", 6, "unknown instrument 'piano'"},
        BadRecipe{"DuplicateInstrument", HEAD "instrument lead\n", 6, "instrument 'lead' exists"},
        BadRecipe{"UnknownPattern", HEAD "channel lead\n  play chorus\n", 7,
                  "unknown pattern 'chorus'"},
        BadRecipe{"BadPlayOption", HEAD "channel lead\n  play riff y2\n", 7,
                  "'play' expects x<times> or +/-<semitones>, got 'y2'"},
        BadRecipe{"ZeroRepeats", HEAD "channel lead\n  play riff x0\n", 7, "'play' expects"},
        BadRecipe{"TransposedOffTheTop", HEAD "channel lead\n  play riff +100\n", 7,
                  "leaves the range C0..B9"},
        BadRecipe{"PatternWithoutBars", HEAD "pattern empty\nchannel lead\n  play empty\n", 8,
                  "pattern 'empty' has no bars"},
        BadRecipe{"ChannelKeyInPattern", HEAD "  pan 0.5\n", 6, "a pattern holds only bar lines"},
        BadRecipe{"ChannelKeyInInstrument", "instrument lead\n  pan 0.5\n", 2,
                  "unknown instrument key 'pan'"},
        BadRecipe{"GateOutOfRange", "instrument lead\n  gate 2\n", 2, "outside"},
        BadRecipe{"EchoWithoutFeedback", HEAD "channel lead\n  echo 0.3\n", 7, "needs more values"},
        BadRecipe{"BarOutsideBlock", "tempo 120\nbar C4:16\n", 2,
                  "must follow an instrument, pattern or channel line"},
        BadRecipe{"ChannelWithoutBars", HEAD "channel lead\n  pan 0.2\n", 6,
                  "the channel has no bars"},
        BadRecipe{"ChannelsOfDifferentLength",
                  HEAD "channel lead\n  play riff x2\nchannel lead\n  play riff\n", 8,
                  "the channel has 1 bars; the first channel has 2"},
        BadRecipe{"NoChannel", HEAD, 5, "the score has no channel"}),
    CaseName);

#undef HEAD

}  // namespace
}  // namespace sfxsynth
