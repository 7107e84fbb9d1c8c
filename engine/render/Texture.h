#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

/// An image in memory (RGBA pixels), independent of any renderer. Each SDL back end uploads it
/// to its own renderer the first time it draws it and keeps that copy in a slot of the texture,
/// so one image serves the window and the off-screen screenshot renderer alike. A PNG loaded
/// from a file is decoded on first use (its size comes from the header), so a sheet nothing
/// draws costs no decoding and no pixels.
class Texture {
 public:
  /// The most renderers that may hold an upload at once.
  static constexpr int kMaxUploadSlots = 4;

  /// Takes ownership of `surface` (converted to RGBA32 when it is not).
  explicit Texture(SDL_Surface* surface, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// A PNG; nullptr with a log line when it cannot be read. Its pixels are decoded when first
  /// needed; one that fails then draws nothing (logged).
  static std::shared_ptr<Texture> Load(const std::string& file);
  /// A texture of `width`x`height` pixels of one colour (RGBA bytes), for code-made sprites.
  static std::shared_ptr<Texture> Solid(int width, int height, uint32_t rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  /// The pixels, decoded now when they were not yet; null when decoding failed.
  SDL_Surface* surface() const;

  /// This texture on `renderer`, uploaded on first use into `slot`.
  SDL_Texture* UploadFor(int slot, SDL_Renderer* renderer) const;

  /// A free upload slot for a new back end, or -1 when all are taken.
  static int AcquireUploadSlot();
  /// Frees every texture's upload in `slot` (before its renderer is destroyed).
  static void ReleaseUploadSlot(int slot);

 private:
  /// A PNG of `width`x`height` to be decoded from `file` when first used.
  Texture(std::string file, int width, int height);

  mutable SDL_Surface* surface_ = nullptr;
  /// Set while the pixels wait in the file.
  mutable bool pending_ = false;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  size_t liveIndex_ = 0;
  mutable SDL_Texture* uploads_[kMaxUploadSlots] = {};
};

}  // namespace engine
