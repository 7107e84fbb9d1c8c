/*
 * Turns a parsed JSON sheet description into SpriteSheetData, giving up at the first entry that
 * breaks a rule. The sheet's own fields are checked first, then the sprites, then the clips: a
 * clip's frames are positions in the sprite list, so that list must be complete before a frame can
 * be checked. ReadSprite and ReadClip write their reason into the caller's `problem` and return
 * nothing, and Parse hands both on unchanged.
 */
#include "engine/resources/SpriteSheetParser.h"

namespace engine {
namespace {

// A positive number under `key`, or `fallback` when the key is absent; nothing otherwise.
std::optional<float> PositiveOr(const JsonNode& node, const char* key, float fallback) {
  const JsonNode value = node[key];
  if (!value.Exists()) return fallback;
  // Negating `>` instead of testing `<= 0.0` also refuses a NaN, which compares false either way.
  if (!value.IsNumber() || !(value.AsDouble() > 0.0)) return std::nullopt;
  return value.AsFloat();
}

// More lenient than PositiveOr: a value of the wrong type counts as absent, so a pivot given as
// text yields the fallback, not an error.
float NumberOr(const JsonNode& node, const char* key, float fallback) {
  const JsonNode value = node[key];
  return value.IsNumber() ? value.AsFloat() : fallback;
}

std::optional<SpriteData> ReadSprite(const JsonNode& node, std::size_t index,
                                     std::string& problem) {
  SpriteData sprite;
  sprite.name = node["name"].Text();
  sprite.x = node["x"].AsInt();
  sprite.y = node["y"].AsInt();
  sprite.width = node["w"].AsInt();
  sprite.height = node["h"].AsInt();
  sprite.pivotX = NumberOr(node, "pivotX", 0.5f);
  sprite.pivotY = NumberOr(node, "pivotY", 0.5f);
  // Checked only after the fields are read, so that the message can quote the name. The index in
  // it counts from 0: the third sprite is reported as "sprite 2".
  if (!node.IsObject() || sprite.x < 0 || sprite.y < 0 || sprite.width <= 0 || sprite.height <= 0) {
    problem = "sprite " + std::to_string(index) + " (\"" + sprite.name +
              "\") needs x, y >= 0 and w, h > 0";
    return std::nullopt;
  }
  return sprite;
}

std::optional<ClipData> ReadClip(const JsonNode& node, std::size_t spriteCount,
                                 std::string& problem) {
  ClipData clip;
  clip.name = node["name"].Text();
  // `clip.fps` still holds the default that ClipData gives it, which serves as the fallback here.
  const std::optional<float> fps = PositiveOr(node, "fps", clip.fps);
  clip.loop = node["loop"].AsBool();
  const JsonNode frames = node["frames"];
  if (!fps || !frames.IsArray() || frames.Count() == 0) {
    problem = "clip \"" + clip.name + "\" needs fps > 0 and at least one frame";
    return std::nullopt;
  }
  clip.fps = *fps;
  for (const JsonNode frame : frames) {
    const int index = frame.AsInt();
    // With 3 sprites, frames 0 to 2 pass and 3 is refused.
    if (!frame.IsNumber() || index < 0 || static_cast<std::size_t>(index) >= spriteCount) {
      problem = "clip \"" + clip.name + "\" names frame " + frame.Text() + ", which is no sprite";
      return std::nullopt;
    }
    clip.frames.push_back(index);
  }
  return clip;
}

}  // namespace

std::optional<SpriteSheetData> SpriteSheetParser::Parse(const JsonNode& root,
                                                        std::string& problem) {
  SpriteSheetData sheet;
  const JsonNode image = root["image"];
  const JsonNode sprites = root["sprites"];
  const std::optional<float> pixelsPerUnit = PositiveOr(root, "pixelsPerUnit", 100.0f);
  if (!image.IsString() || image.TextView().empty() || !pixelsPerUnit || !sprites.IsArray() ||
      sprites.Count() == 0) {
    problem = "needs an image, pixelsPerUnit > 0 and at least one sprite";
    return std::nullopt;
  }
  sheet.imagePath = image.Text();
  sheet.pixelsPerUnit = *pixelsPerUnit;
  for (const JsonNode node : sprites) {
    // Each sprite read is appended before the next, so the size so far is this sprite's index.
    std::optional<SpriteData> sprite = ReadSprite(node, sheet.sprites.size(), problem);
    if (!sprite) return std::nullopt;
    sheet.sprites.push_back(std::move(*sprite));
  }
  const JsonNode clips = root["clips"];
  if (clips.Exists() && !clips.IsArray()) {
    problem = "clips must be a list";
    return std::nullopt;
  }
  for (const JsonNode node : clips) {
    std::optional<ClipData> clip = ReadClip(node, sheet.sprites.size(), problem);
    if (!clip) return std::nullopt;
    sheet.clips.push_back(std::move(*clip));
  }
  return sheet;
}

}  // namespace engine
