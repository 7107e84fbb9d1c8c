/*
 * Turns the text of a level into a LevelSource, line by line. ReadFile trims and numbers the
 * lines, and ReadLine sends each to a handler chosen by the current section. Section headers
 * change that state, while an include directive calls ReadFile again on the same parser, so
 * included content lands in the same LevelSource. The checks for required parts run once, after
 * the whole tree of files has been read.
 */
#include "tools/levelc/SourceParser.h"

#include <fstream>

#include "tools/levelc/SourceError.h"
#include "tools/levelc/Tokens.h"

namespace levelc {

namespace {

// Dropping '\r' lets files with Windows line ends parse alike. Leading blanks stay, so the columns
// of a grid row don't shift.
std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.pop_back();
  }
  return text;
}

// The slashes must be the first two characters; "//" further along stays part of the line.
bool IsComment(const std::string& line) {
  return line.rfind("//", 0) == 0;
}

}  // namespace

SourceParser::SourceParser(LevelSource& source, std::filesystem::path folder)
    : source_(source), folder_(std::move(folder)) {}

// Because Finish runs after the includes, an included file may supply the dialect, tileset or tile
// grid. The parser writes through a reference, so source has to outlive it.
LevelSource SourceParser::ParseFile(const std::filesystem::path& file) {
  LevelSource source;
  source.file = file.string();
  SourceParser parser(source, file.parent_path());
  parser.ReadFile(file);
  parser.Finish();
  return source;
}

void SourceParser::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw SourceError(file.string() + ": cannot read the file");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    ReadLine(TrimRight(line), file.filename().string() + ":" + std::to_string(number));
  }
  // A section never runs on into the file that included this one.
  section_ = Section::kNone;
  // The pointer leads into a grid of source_, so it is dropped together with the section.
  grid_ = nullptr;
}

void SourceParser::ReadLine(const std::string& line, const std::string& where) {
  // This applies inside grids too: a blank line adds no row, so an empty map row must be spelled
  // out with characters.
  if (line.empty() || IsComment(line)) return;
  if (line[0] == '@') {
    StartSection(line.substr(1), where);
    return;
  }
  switch (section_) {
    case Section::kNone:
      ReadDirective(line, where);
      break;
    case Section::kLegend:
      source_.legends[sectionName_].push_back({where, line});
      break;
    case Section::kTiles:
    case Section::kMarks:
      // StartSection sets grid_ whenever it enters either grid section, so it is not null here.
      grid_->rows.push_back({where, line});
      break;
    case Section::kObjects:
      ReadObject(line, where);
      break;
  }
}

void SourceParser::StartSection(const std::string& header, const std::string& where) {
  const size_t space = header.find(' ');
  const std::string kind = header.substr(0, space);
  // The name is everything after the first space: "@tiles Main layer" gives kind "tiles" and name
  // "Main layer".
  sectionName_ = space == std::string::npos ? "" : header.substr(space + 1);
  if (sectionName_.empty()) throw SourceError(where + ": section \"@" + kind + "\" needs a name");
  grid_ = nullptr;
  if (kind == "legend") {
    section_ = Section::kLegend;
  } else if (kind == "tiles" || kind == "marks") {
    section_ = kind == "tiles" ? Section::kTiles : Section::kMarks;
    std::vector<Grid>& grids = kind == "tiles" ? source_.tileGrids : source_.markGrids;
    grids.push_back({sectionName_, {}, where});
    // Adding a grid can move the vector's elements, so the pointer is taken after the push and
    // replaced at the next header.
    grid_ = &grids.back();
  } else if (kind == "objects") {
    section_ = Section::kObjects;
  } else {
    throw SourceError(where + ": unknown section \"@" + kind + "\"");
  }
}

void SourceParser::ReadDirective(const std::string& line, const std::string& where) {
  const std::vector<std::string> tokens = Tokenize(line, where);
  // A value containing blanks must be quoted to count as one token.
  if (tokens.size() != 2) throw SourceError(where + ": expected \"directive value\"");
  const std::string& name = tokens[0];
  const std::string& value = tokens[1];
  if (name == "level") {
    source_.output = value;
  } else if (name == "dialect") {
    const auto dialect = levelcheck::ParseDialect(value);
    if (!dialect) throw SourceError(where + ": dialect must be classic or modern");
    source_.dialect = *dialect;
    sawDialect_ = true;
  } else if (name == "tileset") {
    source_.tileset = value;
  } else if (name == "include") {
    // folder_ stays that of the top source file, so includes nested in another folder are still
    // resolved from there.
    ReadFile(folder_ / value);
  } else {
    throw SourceError(where + ": unknown directive \"" + name + "\"");
  }
}

void SourceParser::ReadObject(const std::string& line, const std::string& where) {
  const std::vector<std::string> tokens = Tokenize(line, where);
  ObjectSpec object;
  object.layer = sectionName_;
  object.where = where;
  // The line is trimmed and not empty, so Tokenize returns at least one token.
  const std::string& shape = tokens[0];
  object.rectangle = shape == "rect";
  if (!object.rectangle && shape != "point") {
    throw SourceError(where + ": an object line starts with \"rect\" or \"point\"");
  }
  // The count includes the shape word, so it is also the index of the first property: "point 3 4
  // Name=x" has its property at token 3.
  const size_t numbers = object.rectangle ? 5 : 3;
  if (tokens.size() < numbers) throw SourceError(where + ": too few numbers for a " + shape);
  object.column = ReadInt(tokens[1], "column", where);
  object.row = ReadInt(tokens[2], "row", where);
  if (object.rectangle) {
    object.columns = ReadInt(tokens[3], "width in cells", where);
    object.rows = ReadInt(tokens[4], "height in cells", where);
    if (object.columns <= 0 || object.rows <= 0) {
      throw SourceError(where + ": a rectangle needs a positive size");
    }
  }
  object.properties = ReadProperties(tokens, numbers, where);
  source_.objects.push_back(std::move(object));
}

void SourceParser::Finish() {
  const std::string& file = source_.file;
  if (source_.output.empty()) throw SourceError(file + ": no \"level\" directive");
  if (!sawDialect_) throw SourceError(file + ": no \"dialect\" directive");
  if (source_.tileset.empty()) throw SourceError(file + ": no \"tileset\" directive");
  if (source_.tileGrids.empty()) throw SourceError(file + ": no \"@tiles\" grid");
}

}  // namespace levelc
