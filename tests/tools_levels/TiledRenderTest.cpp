// Every level in the build's resource root opens and renders in Tiled's own rasterizer: the
// files stay editable in the Tiled editor, not only readable by the game.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

using engine::testing::TempFolder;

namespace {

const std::filesystem::path kAssets = PEPPERLOFT_ASSET_DIR;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

bool ReadPng(const std::filesystem::path& file, Image& image) {
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&reader, file.c_str())) return false;
  reader.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(reader.width);
  image.height = static_cast<int>(reader.height);
  image.rgba.resize(PNG_IMAGE_SIZE(reader));
  return png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr) != 0;
}

/// A stand-in sheet until the art tool has drawn the real one: every tile a different colour
/// with a dark border, so a rendered map cannot come out as one flat colour.
void WritePlaceholderSheet(const std::filesystem::path& file, int width, int height, int tile) {
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int index = (y / tile) * (width / tile) + x / tile;
      const bool border = x % tile == 0 || y % tile == 0;
      unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = border ? 20 : static_cast<unsigned char>(40 + index * 53 % 200);
      p[1] = border ? 16 : static_cast<unsigned char>(40 + index * 97 % 200);
      p[2] = border ? 28 : static_cast<unsigned char>(40 + index * 29 % 200);
      p[3] = 255;
    }
  }
  png_image writer{};
  writer.version = PNG_IMAGE_VERSION;
  writer.width = static_cast<png_uint_32>(width);
  writer.height = static_cast<png_uint_32>(height);
  writer.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&writer, file.c_str(), 0, rgba.data(), 0, nullptr));
}

std::vector<std::filesystem::path> BuiltLevels() {
  std::vector<std::filesystem::path> levels;
  for (const char* folder : {"Maps", "OtherMaps"}) {
    if (!std::filesystem::exists(kAssets / folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / folder)) {
      // Sheet descriptions (map1.json) share the folder; level files are named "level...".
      if (entry.path().extension() == ".json" &&
          entry.path().stem().string().starts_with("level")) {
        levels.push_back(entry.path());
      }
    }
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

/// The level to hand to the rasterizer: the built copy when its sheet is next to it, otherwise a
/// copy in `scratch` beside a placeholder sheet of the size the tile set declares.
std::filesystem::path LevelWithSheet(const std::filesystem::path& level, const nlohmann::json& map,
                                     const TempFolder& scratch) {
  const nlohmann::json& tileset = map["tilesets"][0];
  const std::string image = tileset["image"];
  if (std::filesystem::exists(level.parent_path() / image)) return level;

  std::cout << level.filename().string() << ": no " << image
            << " in the resource root yet; rendering with a placeholder sheet\n";
  const std::filesystem::path copy = scratch.Path() / level.filename();
  std::filesystem::copy_file(level, copy, std::filesystem::copy_options::overwrite_existing);
  WritePlaceholderSheet(scratch.Path() / image, tileset["imagewidth"], tileset["imageheight"],
                        tileset["tilewidth"]);
  return copy;
}

/// Options that render only the tile layers, so that object outlines cannot hide an empty grid.
std::string ShowTileLayers(const nlohmann::json& map) {
  std::string options;
  for (const nlohmann::json& layer : map["layers"]) {
    if (layer.value("type", "") == "tilelayer") {
      options += " --show-layer \"" + layer["name"].get<std::string>() + "\"";
    }
  }
  return options;
}

bool HasMoreThanOneColour(const Image& image) {
  for (size_t i = 4; i + 4 <= image.rgba.size(); i += 4) {
    if (!std::equal(image.rgba.begin(), image.rgba.begin() + 4, image.rgba.begin() + i)) {
      return true;
    }
  }
  return false;
}

TEST(LevelToolsRender, EveryBuiltLevelRendersInTiled) {
  const std::vector<std::filesystem::path> levels = BuiltLevels();
  ASSERT_FALSE(levels.empty()) << "no levels in " << kAssets << "; has copy_assets run?";
  TempFolder scratch;
  for (const std::filesystem::path& level : levels) {
    SCOPED_TRACE(level.string());
    std::ifstream in(level);
    const nlohmann::json map = nlohmann::json::parse(in);
    const std::filesystem::path input = LevelWithSheet(level, map, scratch);
    const std::filesystem::path output = scratch.Path() / (level.stem().string() + ".png");
    const std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer --scale 0.25" +
                                ShowTileLayers(map) + " \"" + input.string() + "\" \"" +
                                output.string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Image image;
    ASSERT_TRUE(ReadPng(output, image)) << "no readable PNG from " << command;
    const int tile = map["tilewidth"];
    // Tiled renders the whole map: its size tells that the grid was read as written.
    EXPECT_EQ(image.width, map["width"].get<int>() * tile / 4);
    EXPECT_EQ(image.height, map["height"].get<int>() * tile / 4);
    EXPECT_TRUE(HasMoreThanOneColour(image)) << "the render is blank";
  }
}

/// Every custom property of every object, as "layer/object id/name=value".
std::set<std::string> PropertiesOf(const nlohmann::json& map) {
  std::set<std::string> found;
  for (const nlohmann::json& layer : map["layers"]) {
    for (const nlohmann::json& object : layer.value("objects", nlohmann::json::array())) {
      if (!object.contains("properties")) continue;
      const std::string where = layer["name"].get<std::string>() + "/" + object["id"].dump() + "/";
      const nlohmann::json& properties = object["properties"];
      if (properties.is_object()) {
        for (auto it = properties.begin(); it != properties.end(); ++it) {
          found.insert(where + it.key() + "=" + it.value().get<std::string>());
        }
      } else {
        // The array form Tiled itself writes: {name, type, value}.
        for (const nlohmann::json& property : properties) {
          found.insert(where + property["name"].get<std::string>() + "=" +
                       property["value"].get<std::string>());
        }
      }
    }
  }
  return found;
}

// We write properties in the object form the game reads; Tiled must still read every one of
// them, or a designer opening the file would see (and save) a level without its pipe targets.
TEST(LevelToolsRender, TiledReadsEveryObjectProperty) {
  TempFolder scratch;
  for (const std::filesystem::path& level : BuiltLevels()) {
    SCOPED_TRACE(level.string());
    std::ifstream in(level);
    const nlohmann::json map = nlohmann::json::parse(in);
    const std::set<std::string> written = PropertiesOf(map);
    if (written.empty()) continue;
    const std::filesystem::path exported = scratch.Path() / level.filename();
    const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json \"" +
                                level.string() + "\" \"" + exported.string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream back(exported);
    EXPECT_EQ(PropertiesOf(nlohmann::json::parse(back)), written);
  }
}

}  // namespace
