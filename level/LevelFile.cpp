/*
 * Turns level text into a checked LevelFile and gives builders validated pieces of it. Read finds
 * a resource and ReadPath opens a file on disk; both end in Parse, which checks the JSON, the map
 * size and the amount to build before it returns a file. The static helpers then check one layer,
 * object or polygon at a time. Apart from Property, which stays silent, they log a problem and
 * return nullopt, so a caller can skip that piece alone. Read also keeps its last complaint-free
 * result, so a repeated build of an unchanged file skips parsing.
 */
#include "level/LevelFile.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/files/TextFile.h"
#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

using engine::JsonNode;
using engine::Log;

namespace {

// A rectangle or coordinate beyond this many pixels is not a level object.
constexpr double kMaxPixels = 1e7;
// A polygon with more vertices than this is refused rather than decomposed.
constexpr size_t kMaxPolygonVertices = 4096;

void Complain(const std::string& file, const std::string& problem) {
  Log::Warning(file + ": " + problem);
}

// Infinity equals its own floor, so the finite test is what keeps it out. 3.0 passes, 3.5 does
// not.
bool IsIntegralValue(double value) {
  return std::isfinite(value) && std::floor(value) == value;
}

bool IsIntegral(const JsonNode& node) {
  return node.IsNumber() && IsIntegralValue(node.AsDouble());
}

// The bound is strict and applies to both signs: -48 passes, 48.5 and 10000000 do not.
bool IsWholeNumber(const JsonNode& node) {
  return IsIntegral(node) && std::fabs(node.AsDouble()) < kMaxPixels;
}

// Fractions, zero and negative values pass, so Size adds its own sign test.
bool IsFiniteNumber(const JsonNode& node) {
  return node.IsNumber() && std::isfinite(node.AsDouble()) &&
         std::fabs(node.AsDouble()) < kMaxPixels;
}

// The filled cells of every tile layer and the objects of every object layer, counted up to
// just past the bound.
long BuiltCount(const JsonNode& layers) {
  long count = 0;
  for (JsonNode layer : layers) {
    for (JsonNode entry : layer["data"]) {
      // An entry that is not a number counts as filled, so the count errs high; TileIds later
      // refuses such a layer. Data of [0, 5, "x"] with two objects in the layer adds 2 + 2 = 4.
      if (!entry.IsNumber() || entry.AsDouble() != 0) ++count;
    }
    count += static_cast<long>(layer["objects"].Count());
    // Tested after each layer, not each entry, so a result above the limit covers only the layers
    // read so far. Parse prints that number.
    if (count > LevelFile::kMaxBuilt) break;
  }
  return count;
}

/// A file as last seen: a level is read again only when its file changed.
struct FileStamp {
  std::filesystem::path file;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;

  // Uses the error_code overloads, so a file that vanishes after it was found gives nullopt
  // instead of an exception, and Read then loads without the cache.
  static std::optional<FileStamp> Of(const std::filesystem::path& file) {
    std::error_code sizeError;
    std::error_code timeError;
    FileStamp stamp{file, std::filesystem::file_size(file, sizeError),
                    std::filesystem::last_write_time(file, timeError)};
    if (sizeError || timeError) return std::nullopt;
    return stamp;
  }
  bool operator==(const FileStamp&) const = default;
};

}  // namespace

std::optional<LevelFile> LevelFile::Read(const std::string& resourcePath,
                                         std::string_view missingLine) {
  // The level read last, for the next build of the same level (another attempt, a continue,
  // a replay): parsing is about a third of a rebuild.
  static std::optional<FileStamp> lastStamp;
  static std::optional<LevelFile> lastRead;
  std::optional<std::filesystem::path> found =
      engine::Resources::FindFile(resourcePath, {".json", ".txt", ""});
  // The stamp is taken before the text is loaded. If the file changes in between, the kept stamp
  // is the older one, and the next Read sees a difference and parses again.
  std::optional<FileStamp> stamp = found ? FileStamp::Of(*found) : std::nullopt;
  // The stamp must exist before it is compared: two empty optionals are equal, so a file that
  // could not be stamped might otherwise match an empty lastStamp. The name is compared too,
  // because name_ must be the path the caller asked for.
  if (stamp && stamp == lastStamp && lastRead && lastRead->name_ == resourcePath) return lastRead;
  std::optional<std::string> text =
      found ? engine::Resources::LoadText(resourcePath) : std::nullopt;
  if (!text) {
    // This exit leaves the kept level as it was, so an earlier level can still be reused after a
    // failed request for another.
    Log::Warning(std::string(missingLine));
    return std::nullopt;
  }
  std::optional<LevelFile> file = Parse(*text, resourcePath);
  // Only a file read without a complaint is kept, so a second read says the same.
  const bool clean = file && file->root_["layers"].IsArray();
  // A "layers" that is not an array is the one complaint after which Parse still returns a file,
  // hence the test above. A refused file empties the cache as well.
  lastStamp = clean ? stamp : std::nullopt;
  lastRead = clean ? file : std::nullopt;
  return file;
}

// Bypasses the cache of Read in both directions: each call reads and parses, and the kept level is
// untouched.
std::optional<LevelFile> LevelFile::ReadPath(const std::filesystem::path& path) {
  engine::TextFile::Result read = engine::TextFile::Read(path);
  if (!read.ok()) {
    Complain(path.string(), read.problem);
    return std::nullopt;
  }
  return Parse(*read.text, path.string());
}

std::optional<LevelFile> LevelFile::Parse(const std::string& text,
                                          const std::string& resourcePath) {
  engine::JsonParseResult parsed = engine::JsonReader::Parse(text);
  if (!parsed.Ok()) {
    Complain(resourcePath, "not a level file: " + parsed.error->ToString());
    return std::nullopt;
  }
  LevelFile file;
  file.name_ = resourcePath;
  file.root_ = parsed.root;
  JsonNode width = parsed.root["width"];
  JsonNode height = parsed.root["height"];
  if (!parsed.root.IsObject() || !IsIntegral(width) || !IsIntegral(height)) {
    Complain(resourcePath, "not a level file: needs whole-number \"width\" and \"height\"");
    return std::nullopt;
  }
  double w = width.AsDouble();
  double h = height.AsDouble();
  // The limits are tested on doubles, before the casts below, so a size like 1e300 is refused and
  // never reaches an int. 20000 x 100 is exactly kMaxCells and passes; 20000 x 101 is refused.
  // Zero passes, and TileIds then expects an empty array.
  if (w < 0 || h < 0 || w > kMaxColumns || h > kMaxRows || w * h > kMaxCells) {
    Complain(resourcePath, "map size " + width.Text() + " x " + height.Text() +
                               " is out of range; nothing built");
    return std::nullopt;
  }
  file.width_ = static_cast<int>(w);
  file.height_ = static_cast<int>(h);
  // Only logged: the file is still returned with its size.
  if (!parsed.root["layers"].IsArray()) Complain(resourcePath, "\"layers\" is not an array");
  const long built = BuiltCount(parsed.root["layers"]);
  if (built > kMaxBuilt) {
    Complain(resourcePath, "would build " + std::to_string(built) +
                               " tiles and objects, more than the " + std::to_string(kMaxBuilt) +
                               " a level may hold; nothing built");
    return std::nullopt;
  }
  return file;
}

// One unreadable entry refuses the whole layer, while an id beyond the sheet only empties its own
// cell. Those are counted and reported in a single line at the end, so a wrong sheet does not
// flood the log.
std::optional<std::vector<int>> LevelFile::TileIds(const JsonNode& data, int width, int height,
                                                   int sheetSize, const std::string& file,
                                                   std::string_view layerName) {
  const std::string layer = "layer \"" + std::string(layerName) + "\"";
  if (!data.IsArray()) {
    Complain(file, layer + " has no \"data\" array; skipped");
    return std::nullopt;
  }
  // Both factors are widened before multiplying, so they must not be negative: a negative size
  // would turn into a huge count. Parse guarantees this for a file's own width and height.
  const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (data.Count() != expected) {
    Complain(file, layer + " has " + std::to_string(data.Count()) + " tiles, expected " +
                       std::to_string(expected) + "; skipped");
    return std::nullopt;
  }
  std::vector<int> ids;
  ids.reserve(expected);
  int beyondSheet = 0;
  std::string firstBeyond;
  // Where the designer finds entry `index` in the editor.
  auto cell = [width](size_t index) {
    // With a width of 10, index 23 is column 3, row 2, both counted from 0. A width of 0 never
    // divides here, because expected is then 0 and the loop does not run.
    return "column " + std::to_string(index % static_cast<size_t>(width)) + ", row " +
           std::to_string(index / static_cast<size_t>(width));
  };
  for (size_t index = 0; index < expected; ++index) {
    double value = 0;
    int64_t raw = 0;
    if (!data.ElementNumber(index, value, raw) || !IsIntegralValue(value)) {
      Complain(file, layer + " holds a tile id that is not a whole number (" + data[index].Text() +
                         ") at " + cell(index) + "; skipped");
      return std::nullopt;
    }
    // This must precede the cast to 32 bits, which would wrap 4294967297 to tile 1.
    if (raw < 0 || raw > 0xFFFFFFFFll) {
      Complain(file, layer + " holds the tile id " + data[index].Text() + " at " + cell(index) +
                         "; skipped");
      return std::nullopt;
    }
    // 0x80000005 becomes 5. With the top three bits cleared the id is at most 0x1FFFFFFF, so it
    // fits the int stored below.
    auto id = static_cast<int64_t>(static_cast<uint32_t>(raw) & ~kFlipBits);
    // Ids count from 1, with 0 for an empty cell, so an id equal to sheetSize is still valid: for
    // 100 tiles, 100 stays and 101 becomes 0.
    if (id > sheetSize) {
      // Each earlier entry pushed one id, so ids.size() equals index here.
      if (beyondSheet++ == 0) firstBeyond = std::to_string(id) + " at " + cell(ids.size());
      id = 0;
    }
    ids.push_back(static_cast<int>(id));
  }
  if (beyondSheet > 0) {
    Complain(file, layer + ": " + std::to_string(beyondSheet) + " tile ids beyond the sheet's " +
                       std::to_string(sheetSize) + " tiles (the first " + firstBeyond +
                       ") were left empty");
  }
  return ids;
}

// In the array form the first entry with the name wins, and it counts as present even if it has no
// "value". Any other type of "properties" reads as absent.
std::optional<std::string> LevelFile::Property(const JsonNode& object, std::string_view name) {
  JsonNode properties = object["properties"];
  if (properties.IsObject()) {
    JsonNode value = properties[name];
    if (value.Exists()) return value.Text();
    return std::nullopt;
  }
  if (properties.IsArray()) {
    for (JsonNode entry : properties) {
      if (entry["name"].TextView() == name) return entry["value"].Text();
    }
  }
  return std::nullopt;
}

std::optional<engine::Vec2> LevelFile::Point(const JsonNode& object, const std::string& file) {
  JsonNode x = object["x"];
  JsonNode y = object["y"];
  if (!IsFiniteNumber(x) || !IsFiniteNumber(y)) {
    Complain(file, "an object without a numeric \"x\" and \"y\" was skipped");
    return std::nullopt;
  }
  return engine::Vec2{x.AsFloat(), y.AsFloat()};
}

// Zero is refused along with negative sizes, but fractions pass: 0.5 x 16 is a valid size.
std::optional<engine::Vec2> LevelFile::Size(const JsonNode& object, const std::string& file) {
  JsonNode w = object["width"];
  JsonNode h = object["height"];
  if (!IsFiniteNumber(w) || !IsFiniteNumber(h) || w.AsDouble() <= 0 || h.AsDouble() <= 0) {
    Complain(file, "a rectangle without a positive \"width\" and \"height\" was skipped");
    return std::nullopt;
  }
  return engine::Vec2{w.AsFloat(), h.AsFloat()};
}

std::optional<std::vector<engine::Vec2>> LevelFile::Polygon(const JsonNode& polygon,
                                                            const std::string& file) {
  // The count is bounded before the reserve below, so an oversized array costs no memory here.
  if (!polygon.IsArray() || polygon.Count() < 3 || polygon.Count() > kMaxPolygonVertices) {
    Complain(file,
             "a polygon needs 3 to " + std::to_string(kMaxPolygonVertices) + " vertices; skipped");
    return std::nullopt;
  }
  std::vector<engine::Vec2> vertices;
  vertices.reserve(polygon.Count());
  for (JsonNode vertex : polygon) {
    // Whole numbers under kMaxPixels are also under 2^24, so a float holds them exactly. The
    // reported number is the vertex's index from 0, since each earlier vertex was pushed.
    if (!IsWholeNumber(vertex["x"]) || !IsWholeNumber(vertex["y"])) {
      Complain(file, "polygon vertex " + std::to_string(vertices.size()) +
                         " is not a pair of whole numbers (" + vertex["x"].Text() + ", " +
                         vertex["y"].Text() + "); polygon skipped");
      return std::nullopt;
    }
    vertices.push_back({vertex["x"].AsFloat(), vertex["y"].AsFloat()});
  }
  return vertices;
}
