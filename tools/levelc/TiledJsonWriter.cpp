/*
 * Serializes a JSON tree with a layout chosen per value. Write is the hub: it picks a layout, and
 * WriteObject and WriteArray call back into it for their members, one level deeper. A row length
 * above zero travels from WriteObject to Write and selects the row layout for tile data. All
 * functions append to one shared string.
 */
#include "tools/levelc/TiledJsonWriter.h"

#include <algorithm>

namespace levelc {

namespace {

using nlohmann::json;

/// Objects of at most this many scalar members are written on one line (polygon vertices).
constexpr size_t kInlineObjectSize = 2;

bool IsScalar(const json& value) {
  return !value.is_object() && !value.is_array();
}

// An empty object passes too, since all_of holds for no members.
bool IsInlineObject(const json& value) {
  return value.is_object() && value.size() <= kInlineObjectSize &&
         std::all_of(value.begin(), value.end(),
                     [](const json& member) { return IsScalar(member); });
}

bool IsScalarArray(const json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), IsScalar);
}

/// An array of scalars or of small objects (a polygon's vertices) fits on one line.
bool IsInlineArray(const json& value) {
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const json& element) {
           return IsScalar(element) || IsInlineObject(element);
         });
}

std::string Scalar(const json& value) {
  return value.dump(-1, ' ', false);
}

void Write(const json& value, int depth, size_t rowLength, std::string& out);

/// Starts a line indented by `depth` spaces.
void NewLine(int depth, std::string& out) {
  out += '\n';
  out.append(static_cast<size_t>(depth), ' ');
}

// rowLength must be above zero because it is a divisor. Six values with length 3 give two lines,
// "1, 2, 3," and "4, 5, 6"; the comma closing a row has no blank after it, so no line ends in a
// space.
void WriteRows(const json& data, int depth, size_t rowLength, std::string& out) {
  out += "[";
  for (size_t i = 0; i < data.size(); ++i) {
    if (i % rowLength == 0) NewLine(depth + 1, out);
    out += Scalar(data[i]);
    if (i + 1 < data.size()) out += (i + 1) % rowLength == 0 ? "," : ", ";
  }
  NewLine(depth, out);
  out += "]";
}

void WriteInline(const json& value, std::string& out) {
  const bool object = value.is_object();
  out += object ? "{" : "[";
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ", ";
    first = false;
    // Dumping the key as a JSON string adds the quotes and escapes special characters.
    if (object) out += json(it.key()).dump() + ":";
    if (IsScalar(*it)) {
      out += Scalar(*it);
    } else {
      WriteInline(*it, out);
    }
  }
  out += object ? "}" : "]";
}

void WriteObject(const json& value, int depth, std::string& out) {
  // The key is tested first because operator[] on a const json must not be given a missing key. A
  // width of 0 means that no row layout applies.
  const size_t width = value.contains("width") && value["width"].is_number_integer()
                           ? value["width"].get<size_t>()
                           : 0;
  out += "{";
  bool first = true;
  // nlohmann::json keeps object members in a sorted map, which gives the sorted keys.
  for (auto it = value.begin(); it != value.end(); ++it) {
    if (!first) out += ",";
    first = false;
    NewLine(depth + 1, out);
    out += json(it.key()).dump();
    out += ":";
    // IsScalarArray is also true for an empty array, so emptiness is tested separately; "data": []
    // then stays on one line.
    const bool rows = it.key() == "data" && width > 0 && IsScalarArray(*it) && !it->empty();
    Write(*it, depth + 1, rows ? width : 0, out);
  }
  NewLine(depth, out);
  out += "}";
}

void WriteArray(const json& value, int depth, std::string& out) {
  out += "[";
  bool first = true;
  for (const json& element : value) {
    if (!first) out += ",";
    first = false;
    NewLine(depth + 1, out);
    Write(element, depth + 1, 0, out);
  }
  NewLine(depth, out);
  out += "]";
}

void Write(const json& value, int depth, size_t rowLength, std::string& out) {
  // This test comes first, as tile data is an array of scalars and would otherwise be written
  // inline as one long line.
  if (rowLength > 0) {
    WriteRows(value, depth, rowLength, out);
  } else if (IsScalar(value)) {
    out += Scalar(value);
  } else if (value.empty() || IsInlineArray(value) || IsInlineObject(value)) {
    WriteInline(value, out);
  } else if (value.is_object()) {
    WriteObject(value, depth, out);
  } else {
    WriteArray(value, depth, out);
  }
}

}  // namespace

std::string WriteTiledJson(const json& map) {
  std::string out;
  Write(map, 0, 0, out);
  out += "\n";
  return out;
}

}  // namespace levelc
