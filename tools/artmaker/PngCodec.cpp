/*
 * Converts between Image and PNG bytes in memory through libpng, and writes byte buffers to disk.
 * Encoding uses libpng's row-based writer with a callback that collects the output, decoding its
 * simplified png_image reader. Failures on both paths end as an ArtError.
 */
#include "tools/artmaker/PngCodec.h"

#include <png.h>

#include <filesystem>
#include <fstream>

#include "tools/artmaker/ArtError.h"

namespace artmaker {
namespace {

// libpng calls this for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

std::vector<std::uint8_t> ToBytes(const Image& image) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.Pixels().size() * 4);
  for (const Rgba& p : image.Pixels()) {
    bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
  }
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Reached when either struct could not be allocated; destroying accepts a null `png`.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw ArtError("libpng: out of memory");
  }
  std::vector<std::uint8_t> rgba = ToBytes(image);
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.Height()));
  for (int y = 0; y < image.Height(); ++y) {
    // The rows point into `rgba`, which must not be resized before the image is written. With
    // width 16, row 2 starts at byte 2 * 4 * 16 = 128.
    rows[static_cast<std::size_t>(y)] =
        rgba.data() + static_cast<std::size_t>(y) * 4 * image.Width();
  }
  // libpng reports errors by jumping back here with a nonzero value, so this must come before the
  // calls that can fail.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw ArtError("libpng: cannot encode the image");
  }
  png_set_write_fn(png, &out, AppendToVector, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()),
               static_cast<png_uint_32>(image.Height()), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Image DecodePng(const std::vector<std::uint8_t>& bytes) {
  png_image decoded{};
  decoded.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&decoded, bytes.data(), bytes.size())) {
    throw ArtError(std::string("libpng: ") + decoded.message);
  }
  // Makes libpng deliver 8-bit RGBA whatever the file holds. It must be set before PNG_IMAGE_SIZE,
  // which depends on it.
  decoded.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(decoded));
  if (!png_image_finish_read(&decoded, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&decoded);
    throw ArtError(std::string("libpng: ") + decoded.message);
  }
  const int width = static_cast<int>(decoded.width);
  const int height = static_cast<int>(decoded.height);
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Four bytes per pixel: with width 16, pixel (3, 2) starts at (2 * 16 + 3) * 4 = 140.
      const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
      image.Set(x, y, Rgba{p[0], p[1], p[2], p[3]});
    }
  }
  return image;
}

void WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target(path);
  std::error_code error;
  // An error here is not thrown: if the folder is missing, opening the file fails and the check at
  // the end reports it.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ArtError("cannot write '" + path + "'");
}

}  // namespace artmaker
