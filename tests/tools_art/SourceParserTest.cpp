/*
 * Feeds short texts to the sprite source parser and the palette parser, and checks both what they
 * return and how they fail. Two tables pair a faulty text with the line and phrase to expect, and
 * the tests that run them want an ArtError that starts with the file name and that line. The
 * remaining tests cover defaults, quoting, sprites named before they are defined, and colours that
 * belong to a single source. Many texts need K to be in the palette and Z to be absent from it.
 */
#include <gtest/gtest.h>

#include "tests/support/CaseNames.h"
#include "tests/tools_art/ArtTestSupport.h"
#include "tools/artmaker/ArtError.h"
#include "tools/artmaker/Palette.h"

namespace {

using arttest::ParseText;

// One faulty text and the error it must cause. Lines count from 1. The label also becomes the
// test's name, so labels must stay distinct once spaces are turned into underscores.
struct BadSource {
  const char* label;
  const char* text;
  int line;             // where the fault must be reported
  const char* message;  // a phrase the message must contain
};

// Parsing stops at the first fault, so each text should hold just one. The line is where the
// author has to look: a short row is reported on the row itself, but a sprite cut off by the end
// of the file on its `sprite` line, 2, and not at the end. An unknown clip frame is reported on
// the clip's line, even though later sprites are allowed there.
const BadSource kBadSources[] = {
    {"row too short", "sheet T/a\nsprite a 3 2\nKKK\nKK\n", 4,
     "row 2 of sprite 'a' is 2 characters wide, expected 3"},
    {"row too long", "sheet T/a\nsprite a 2 1\nKKK\n", 3, "is 3 characters wide, expected 2"},
    {"unknown colour", "sheet T/a\nsprite a 3 1\nK%K\n", 3,
     "unknown colour '%' in sprite 'a' at column 2"},
    {"space is not transparent", "sheet T/a\nsprite a 3 1\nK K\n", 3, "unknown colour ' '"},
    {"file ends inside sprite", "sheet T/a\nsprite a 2 3\nKK\nKK\n", 2,
     "needs 3 rows, the file ends after 2"},
    {"clip names unknown sprite", "sheet T/a\nsprite a 1 1\nK\nclip run 8 loop a b\n", 4,
     "clip 'run' names unknown sprite 'b'"},
    {"clip without frames", "sheet T/a\nsprite a 1 1\nK\nclip run 8 loop\n", 4,
     "expected clip <name>"},
    {"clip loop word", "sheet T/a\nsprite a 1 1\nK\nclip run 8 forever a\n", 4,
     "expected loop or once"},
    {"clip zero fps", "sheet T/a\nsprite a 1 1\nK\nclip run 0 loop a\n", 4, "fps must be above 0"},
    {"clip twice", "sheet T/a\nsprite a 1 1\nK\nclip r 8 loop a\nclip r 8 loop a\n", 5,
     "clip 'r' is defined twice"},
    {"unknown directive", "sheet T/a\nsprit a 1 1\nK\n", 2, "unknown directive 'sprit'"},
    {"sprite twice", "sheet T/a\nsprite a 1 1\nK\nsprite a 1 1\nK\n", 4,
     "sprite 'a' is defined twice"},
    {"mirror twice", "sheet T/a\nsprite a 1 1\nK\nmirror a a\n", 4, "sprite 'a' is defined twice"},
    {"mirror of unknown sprite", "sheet T/a\nsprite a 1 1\nK\nmirror b c\n", 4,
     "mirror of unknown sprite 'c'"},
    {"mirror axis", "sheet T/a\nsprite a 1 1\nK\nmirror b a z\n", 4, "mirror axis must be x or y"},
    {"colour redefines palette", "sheet T/a\ncolor K #000000\n", 2,
     "colour 'K' is already defined"},
    {"colour redefines transparent", "sheet T/a\ncolor . #000000\n", 2,
     "colour '.' is already defined"},
    {"colour defined twice", "sheet T/a\ncolor Z #000000\ncolor Z #ffffff\n", 3,
     "colour 'Z' is already defined"},
    {"bad hex", "sheet T/a\ncolor Z #12345\n", 2, "bad colour '#12345'"},
    {"bad hex digit", "sheet T/a\ncolor Z #12345g\n", 2, "bad colour"},
    {"colour of two chars", "sheet T/a\ncolor ZZ #123456\n", 2, "one character"},
    {"width not a number", "sheet T/a\nsprite a x 1\n", 2, "width 'x' is not a whole number"},
    {"height zero", "sheet T/a\nsprite a 1 0\n", 2, "height 0 is outside 1..1024"},
    {"pivot misspelt", "sheet T/a\nsprite a 1 1 pivit 0 0\nK\n", 2, "expected sprite <name>"},
    {"pivot not a number", "sheet T/a\nsprite a 1 1 pivot 0.5 low\nK\n", 2,
     "pivot y 'low' is not a number"},
    {"scale zero", "sheet T/a\nscale 0\n", 2, "scale 0 is outside"},
    {"columns text", "sheet T/a\ncolumns many\n", 2, "columns 'many' is not a whole number"},
    {"no sheet", "sprite a 1 1\nK\n", 1, "no 'sheet' directive"},
    {"second sheet", "sheet T/a\nsheet T/b\n", 2, "a second 'sheet'"},
    {"sheet with extension", "sheet T/a.png\n", 1, "must be relative"},
    {"sheet escaping root", "sheet ../a\n", 1, "must be relative"},
    {"no sprites", "sheet T/a\n", 1, "no sprites"},
    {"unterminated quote", "sheet T/a\nclip \"run 8 loop a\n", 2, "unterminated quote"},
};

// Prints the label, so that failures do not show the struct as raw bytes.
void PrintTo(const BadSource& bad, std::ostream* out) {
  *out << bad.label;
}

class SourceParserErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(SourceParserErrors, StopWithFileLineAndMessage) {
  const BadSource& bad = GetParam();
  try {
    // The result is dropped, since the call is expected to throw. The second argument is the file
    // name that the message must begin with.
    ParseText(bad.text, "bad.sprites");
    // FAIL records the failure and returns. An exception of another type passes the catch below
    // and is reported by GoogleTest as a failure too.
    FAIL() << "parsed without error";
  } catch (const artmaker::ArtError& error) {
    const std::string what = error.what();
    const std::string prefix = "bad.sprites:" + std::to_string(bad.line) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 when the text begins with the prefix, npos otherwise.
    EXPECT_EQ(what.rfind(prefix, 0), 0u) << what;
    // Only a phrase has to match, so the rest of the wording may change without touching the
    // table.
    EXPECT_NE(what.find(bad.message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SourceParserErrors, ::testing::ValuesIn(kBadSources),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so `row too short` becomes row_too_short.
                           std::string name = info.param.label;
                           for (char& c : name) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// The lines end in CR LF, and a CR left on would make the row `KZ` three characters wide instead
// of two. The `#` that opens a comment must also be told apart from the one that opens a colour
// value.
TEST(SourceParser, ReadsEveryDirectiveAndItsDefaults) {
  const auto sheet = ParseText(
      "# a comment line\r\n"
      "sheet Maps/test   # trailing comment\r\n"
      "\r\n"
      "color Z #102030\r\n"
      "sprite plain 2 1\r\n"
      "KZ\r\n"
      "sprite \"with pivot\" 1 2 pivot 0.25 0\r\n"
      "y\r\n"
      ".\r\n"
      "clip \"nhay  xuong\" 7.5 once plain \"with pivot\" plain\r\n");
  EXPECT_EQ(sheet.sheet, "Maps/test");
  // The text sets neither scale nor columns, so these two are the parser's defaults.
  EXPECT_EQ(sheet.scale, 4);
  EXPECT_EQ(sheet.columns, 8);
  ASSERT_EQ(sheet.sprites.size(), 2u);
  // A sprite without a pivot gets its centre.
  EXPECT_EQ(sheet.sprites[0].pivotX, 0.5);
  EXPECT_EQ(sheet.sprites[0].pivotY, 0.5);
  // Six hex digits leave the alpha out, which means fully opaque.
  EXPECT_EQ(sheet.sprites[0].At(1, 0), (artmaker::Rgba{0x10, 0x20, 0x30, 255}));
  EXPECT_EQ(sheet.sprites[1].name, "with pivot");
  EXPECT_EQ(sheet.sprites[1].pivotX, 0.25);
  EXPECT_EQ(sheet.sprites[1].pivotY, 0.0);
  EXPECT_EQ(sheet.sprites[1].At(0, 1), artmaker::kTransparent);
  ASSERT_EQ(sheet.clips.size(), 1u);
  // The quotes are dropped, but both spaces between the words stay.
  EXPECT_EQ(sheet.clips[0].name, "nhay  xuong");
  EXPECT_EQ(sheet.clips[0].fps, 7.5);
  EXPECT_FALSE(sheet.clips[0].loop);
  // `plain` is sprite 0 and `with pivot` sprite 1. A clip may show a sprite more than once, which
  // gives 0, 1, 0.
  EXPECT_EQ(sheet.clips[0].frames, (std::vector<int>{0, 1, 0}));
}

// Frame names can be looked up only after all sprites have been read. The indexes follow the order
// of definition, a 0 and b 1, and not the order in the clip, so `b a` gives 1, 0.
TEST(SourceParser, ClipMayNameASpriteDefinedLater) {
  const auto sheet = ParseText("sheet T/a\nclip c 4 loop b a\nsprite a 1 1\nK\nsprite b 1 1\nW\n");
  ASSERT_EQ(sheet.clips.size(), 1u);
  EXPECT_EQ(sheet.clips[0].frames, (std::vector<int>{1, 0}));
}

// With eight hex digits the last two are the alpha, here 0x80, or 128 of 255.
TEST(SourceParser, LocalColourMayCarryAlpha) {
  const auto sheet = ParseText("sheet T/a\ncolor Z #ffffff80\nsprite a 1 1\nZ\n");
  EXPECT_EQ(sheet.sprites[0].At(0, 0), (artmaker::Rgba{255, 255, 255, 0x80}));
}

// The first text defines Z and the second uses it without defining it. If the parser put local
// colours into a palette shared between calls, the second parse would succeed.
TEST(SourceParser, LocalColoursBelongToOneFile) {
  ParseText("sheet T/a\ncolor Z #000000\nsprite a 1 1\nZ\n");
  EXPECT_THROW(ParseText("sheet T/b\nsprite a 1 1\nZ\n"), artmaker::ArtError);
}

// One faulty palette text with the line and phrase its error must contain.
struct BadPalette {
  const char* text;
  int line;
  const char* message;
};

// Prints the expected phrase, as these rows carry no label.
void PrintTo(const BadPalette& bad, std::ostream* out) {
  *out << bad.message;
}

class PaletteErrors : public ::testing::TestWithParam<BadPalette> {};

// Works like the source error test above, but calls the palette parser directly.
TEST_P(PaletteErrors, StopWithFileLine) {
  try {
    artmaker::Palette::Parse(GetParam().text, "pal.txt");
    FAIL() << "parsed without error";
  } catch (const artmaker::ArtError& error) {
    const std::string what = error.what();
    EXPECT_EQ(what.rfind("pal.txt:" + std::to_string(GetParam().line) + ": ", 0), 0u) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PaletteErrors,
                         ::testing::Values(BadPalette{"# c\nK #000000 a\nK #111111 b\n", 3,
                                                      "defined twice"},
                                           BadPalette{"K #00000 a\n", 1, "bad colour"},
                                           BadPalette{"KK #000000 a\n", 1, "expected"},
                                           BadPalette{". #000000 clear\n", 1, "defined twice"}),
                         [](const auto& info) {
                           // Two rows expect the phrase `defined twice`, so the line number is
                           // added to keep the test names unique.
                           return testing_support::TestNameOf(info.param.message) + "_line_" +
                                  std::to_string(info.param.line);
                         });

// Checks the real palette file. The dot must be transparent, as sprite rows use it for empty
// pixels.
TEST(Palette, ShippedPaletteParsesAndKeepsDotTransparent) {
  const auto& palette = arttest::RepoPalette();
  EXPECT_EQ(palette.ColourOf('.'), artmaker::kTransparent);
  // Stops here if K is missing, before its colour is asked for.
  ASSERT_TRUE(palette.Has('K'));
  EXPECT_EQ(palette.ColourOf('K').a, 255);
}

}  // namespace
