// The JSON layer: any text parses or gives an error; every node of a parsed tree answers
// every question the loaders ask of it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/JsonReader.h"

namespace {

void Visit(const engine::JsonNode& node, int depth) {
  (void)node.Type();
  (void)node.TextView();
  (void)node.AsInt();
  (void)node.AsInt64();
  (void)node.AsDouble();
  (void)node.AsBool();
  (void)node.IsWholeNumber();
  (void)node.Key();
  (void)node["layers"]["name"];
  (void)node[node.Count()];
  if (depth > 300) return;
  for (const engine::JsonNode child : node) Visit(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::JsonParseResult parsed = engine::JsonReader::Parse(text);
  if (parsed.Ok()) {
    Visit(parsed.root, 0);
  } else {
    (void)parsed.error->ToString();
  }
  return 0;
}
