/*
 * Turns .sprites text into a SheetSource, reading its lines in order and resolving clips at the
 * end. Parse splits the text and hands each non-empty token list to ParseDirective, which picks a
 * handler by the first word. The handlers share the cursor next_ and the reported line line_; a
 * sprite moves both through its pixel rows, so Parse carries on after the drawing. Sprites enter
 * sheet_ at once, while clips wait in clips_ for ResolveClips. Faults found here go through Fail,
 * which throws with the current line_.
 */
#include "tools/artmaker/SourceParser.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "tools/artmaker/ArtError.h"
#include "tools/artmaker/TextLines.h"

namespace artmaker {
namespace {

// Generous bounds: large enough for any background or logo, small enough to catch typos.
constexpr int kMaxSpriteSide = 1024;
constexpr int kMaxScale = 64;
constexpr int kMaxColumns = 256;

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

}  // namespace

SourceParser::SourceParser(const Palette& palette, std::string fileName)
    : palette_(palette), fileName_(std::move(fileName)) {}

// Good for one call per parser: the cursor and the collected clips are not reset, and sheet_ is
// moved out at the end.
SheetSource SourceParser::Parse(const std::string& text) {
  lines_ = SplitLines(text);
  while (next_ < lines_.size()) {
    line_ = static_cast<int>(next_) + 1;
    // next_ moves on before the directive is handled, so a sprite finds its first pixel row there.
    const auto tokens = Tokenize(lines_[next_++], fileName_, line_);
    if (!tokens.empty()) ParseDirective(tokens);
  }
  line_ = 1;
  if (!sawSheet_) Fail("no 'sheet' directive");
  if (sheet_.sprites.empty()) Fail("no sprites");
  ResolveClips();
  return std::move(sheet_);
}

void SourceParser::ParseDirective(const std::vector<std::string>& tokens) {
  const std::string& word = tokens[0];
  if (word == "sheet") {
    ParseSheet(tokens);
  } else if (word == "scale") {
    ParseScaleOrColumns(tokens, sheet_.scale);
  } else if (word == "columns") {
    ParseScaleOrColumns(tokens, sheet_.columns);
  } else if (word == "color") {
    ParseColor(tokens);
  } else if (word == "sprite") {
    ParseSprite(tokens);
  } else if (word == "mirror") {
    ParseMirror(tokens);
  } else if (word == "clip") {
    ParseClip(tokens);
  } else {
    Fail("unknown directive " + Quoted(word));
  }
}

void SourceParser::ParseSheet(const std::vector<std::string>& tokens) {
  ExpectArgs(tokens, 1, 1, "sheet <path>");
  if (sawSheet_) Fail("a second 'sheet' directive");
  const std::string& path = tokens[1];
  // The test for ".." is a plain substring search, so a name such as "a..b" is refused too.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos ||
      path.ends_with(".png")) {
    Fail("sheet path " + Quoted(path) + " must be relative, without '..' or extension");
  }
  sheet_.sheet = path;
  sawSheet_ = true;
}

void SourceParser::ParseScaleOrColumns(const std::vector<std::string>& tokens, int& target) {
  ExpectArgs(tokens, 1, 1, "scale <n> | columns <n>");
  const bool isScale = tokens[0] == "scale";
  target = ParseInt(tokens[1], 1, isScale ? kMaxScale : kMaxColumns, tokens[0].c_str());
}

// Pixel rows are looked up as they are read, so a colour must be defined above the first sprite
// that uses it.
void SourceParser::ParseColor(const std::vector<std::string>& tokens) {
  ExpectArgs(tokens, 2, 2, "color <char> #RRGGBB");
  if (tokens[1].size() != 1) Fail("a colour is one character, not " + Quoted(tokens[1]));
  const auto colour = ParseHexColour(tokens[2]);
  if (!colour) Fail("bad colour " + Quoted(tokens[2]) + " (expected #RRGGBB)");
  if (!palette_.Add(tokens[1][0], *colour)) {
    Fail("colour " + Quoted(tokens[1]) + " is already defined");
  }
}

void SourceParser::ParseSprite(const std::vector<std::string>& tokens) {
  const char* usage = "sprite <name> <w> <h> [pivot <px> <py>]";
  // The counts include the directive word: 4 tokens without a pivot, 7 with one. For any other
  // count the exact 3-argument check cannot pass, so ExpectArgs always throws here.
  if (tokens.size() != 4 && tokens.size() != 7) ExpectArgs(tokens, 3, 3, usage);
  SpriteArt sprite;
  sprite.name = tokens[1];
  sprite.width = ParseInt(tokens[2], 1, kMaxSpriteSide, "width");
  sprite.height = ParseInt(tokens[3], 1, kMaxSpriteSide, "height");
  if (tokens.size() == 7) {
    if (tokens[4] != "pivot") Fail(std::string("expected ") + usage);
    sprite.pivotX = ParseDouble(tokens[5], "pivot x");
    sprite.pivotY = ParseDouble(tokens[6], "pivot y");
  }
  // Reading the rows moves line_, so it is put back to make a duplicate name point at the sprite's
  // header.
  const int headerLine = line_;
  ReadSpriteRows(sprite);
  line_ = headerLine;
  AddSprite(std::move(sprite));
}

// Takes rows straight from lines_ without Tokenize, so '#' and '"' are pixels here, not syntax.
// SplitLines has already cut trailing blanks, so a row cannot end in a space.
void SourceParser::ReadSpriteRows(SpriteArt& sprite) {
  sprite.pixels.reserve(static_cast<std::size_t>(sprite.width * sprite.height));
  const int headerLine = line_;
  for (int row = 0; row < sprite.height; ++row) {
    if (next_ >= lines_.size()) {
      // line_ stands on the last row read by now; the fault is reported at the header, where the
      // height was given.
      line_ = headerLine;
      Fail("sprite " + Quoted(sprite.name) + " needs " + std::to_string(sprite.height) +
           " rows, the file ends after " + std::to_string(row));
    }
    line_ = static_cast<int>(next_) + 1;
    const std::string& text = lines_[next_++];
    if (static_cast<int>(text.size()) != sprite.width) {
      Fail("row " + std::to_string(row + 1) + " of sprite " + Quoted(sprite.name) + " is " +
           std::to_string(text.size()) + " characters wide, expected " +
           std::to_string(sprite.width));
    }
    for (std::size_t column = 0; column < text.size(); ++column) {
      if (!palette_.Has(text[column])) {
        Fail("unknown colour " + Quoted(std::string(1, text[column])) + " in sprite " +
             Quoted(sprite.name) + " at column " + std::to_string(column + 1));
      }
      sprite.pixels.push_back(palette_.ColourOf(text[column]));
    }
  }
}

void SourceParser::ParseMirror(const std::vector<std::string>& tokens) {
  ExpectArgs(tokens, 2, 3, "mirror <name> <source-name> [x|y]");
  const std::string axis = tokens.size() == 4 ? tokens[3] : "x";
  if (axis != "x" && axis != "y") Fail("mirror axis must be x or y, not " + Quoted(axis));
  // Unlike a clip, a mirror needs its source sprite defined above it, since the lookup happens at
  // once.
  const int sourceIndex = sheet_.IndexOf(tokens[2]);
  if (sourceIndex < 0) Fail("mirror of unknown sprite " + Quoted(tokens[2]));
  // This refers into sheet_.sprites, which AddSprite may reallocate, so it must not be used after
  // that call.
  const SpriteArt& source = sheet_.sprites[static_cast<std::size_t>(sourceIndex)];
  SpriteArt copy = source;
  copy.name = tokens[1];
  const bool flipX = axis == "x";
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      // With a width of 4, a flip in x fills column 0 from column 3 and column 1 from column 2.
      const int fromX = flipX ? source.width - 1 - x : x;
      const int fromY = flipX ? y : source.height - 1 - y;
      copy.pixels[static_cast<std::size_t>(y * source.width + x)] = source.At(fromX, fromY);
    }
  }
  // The pivot stays on the same spot of the drawing, so a mirrored figure turns in place.
  if (flipX) {
    // A pivot at 0.25 from the left ends up 0.25 from the right, which is 0.75.
    copy.pivotX = 1.0 - source.pivotX;
  } else {
    copy.pivotY = 1.0 - source.pivotY;
  }
  AddSprite(std::move(copy));
}

// At least four arguments are required, so a clip has one or more frames. Names are only stored
// here, not checked.
void SourceParser::ParseClip(const std::vector<std::string>& tokens) {
  ExpectArgs(tokens, 4, std::numeric_limits<std::size_t>::max(),
             "clip <name> <fps> <loop|once> <sprite-name> ...");
  PendingClip pending;
  // Kept so that an unknown sprite name, found after the last line, is still reported at its clip.
  pending.line = line_;
  pending.clip.name = tokens[1];
  pending.clip.fps = ParseDouble(tokens[2], "fps");
  if (pending.clip.fps <= 0.0) Fail("fps must be above 0");
  if (tokens[3] != "loop" && tokens[3] != "once") {
    Fail("expected loop or once, not " + Quoted(tokens[3]));
  }
  pending.clip.loop = tokens[3] == "loop";
  pending.frameNames.assign(tokens.begin() + 4, tokens.end());
  for (const auto& other : clips_) {
    if (other.clip.name == pending.clip.name)
      Fail("clip " + Quoted(tokens[1]) + " is defined twice");
  }
  clips_.push_back(std::move(pending));
}

// Both sprites and mirrors are added here, which keeps names unique and IndexOf unambiguous.
void SourceParser::AddSprite(SpriteArt sprite) {
  if (sheet_.IndexOf(sprite.name) >= 0) Fail("sprite " + Quoted(sprite.name) + " is defined twice");
  sheet_.sprites.push_back(std::move(sprite));
}

// Clips are resolved at the end so that a clip may name sprites defined after it.
void SourceParser::ResolveClips() {
  for (auto& pending : clips_) {
    line_ = pending.line;
    // All sprites are in place, so the indices are final. A name may repeat, and each use adds its
    // own frame.
    for (const auto& name : pending.frameNames) {
      const int index = sheet_.IndexOf(name);
      if (index < 0) {
        Fail("clip " + Quoted(pending.clip.name) + " names unknown sprite " + Quoted(name));
      }
      pending.clip.frames.push_back(index);
    }
    sheet_.clips.push_back(std::move(pending.clip));
  }
}

// Bounds are inclusive and leave out the directive word. tokens must not be empty, or the
// subtraction would wrap.
void SourceParser::ExpectArgs(const std::vector<std::string>& tokens, std::size_t min,
                              std::size_t max, const char* usage) const {
  const std::size_t args = tokens.size() - 1;
  if (args < min || args > max) Fail(std::string("expected ") + usage);
}

int SourceParser::ParseInt(const std::string& word, int min, int max, const char* what) const {
  int value = 0;
  // from_chars stops at the first character it cannot use, so the end check is what refuses
  // "12px". It also takes no leading space or '+', and a value too large for int comes back as an
  // error.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    Fail(std::string(what) + " " + Quoted(word) + " is not a whole number");
  }
  if (value < min || value > max) {
    Fail(std::string(what) + " " + word + " is outside " + std::to_string(min) + ".." +
         std::to_string(max));
  }
  return value;
}

double SourceParser::ParseDouble(const std::string& word, const char* what) const {
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars accepts "inf" and "nan", so the isfinite test is needed to keep them out.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    Fail(std::string(what) + " " + Quoted(word) + " is not a number");
  }
  return value;
}

void SourceParser::Fail(const std::string& message) const {
  throw ArtError(fileName_, line_, message);
}

}  // namespace artmaker
