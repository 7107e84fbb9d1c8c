/*
 * Keeps an image as an RGBA surface and hands each renderer its own upload of it. Load reads only
 * the PNG header, so width and height are known while the pixels wait until surface() is first
 * called, for instance by UploadFor. Both constructors enter the texture in a shared live list and
 * the destructor takes it out; ReleaseUploadSlot walks that list to free one slot across all
 * textures. The list and the slot table have no lock, so textures and slots need to be handled
 * from one thread.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {
// Every live texture, so a back end going away can free its uploads of all of them. Never
// destroyed: textures held by static caches are freed at exit, after ordinary statics.
std::vector<Texture*>& LiveTextures() {
  static auto* live = new std::vector<Texture*>;
  return *live;
}
bool slotTaken[Texture::kMaxUploadSlots] = {};

// Owns its argument: a surface in another format is freed once converted, so the caller may keep
// only the returned pointer, which is null when conversion fails.
SDL_Surface* AsRgba(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}
}  // namespace

// The size in a PNG's header (signature, then the IHDR chunk); false for anything else.
bool PngSize(const std::string& file, int& width, int& height) {
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  if (!in) return false;
  unsigned char header[24];
  bool read = SDL_RWread(in, header, sizeof header, 1) == 1;
  SDL_RWclose(in);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!read || std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4)) {
    return false;
  }
  // PNG stores its sizes with the highest byte first: 00 00 01 00 is 256.
  auto big = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  width = big(16);
  height = big(20);
  return width > 0 && height > 0;
}
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(AsRgba(surface)), name_(std::move(name)) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
  liveIndex_ = LiveTextures().size();
  LiveTextures().push_back(this);
}

Texture::Texture(std::string file, int width, int height)
    : pending_(true), name_(std::move(file)), width_(width), height_(height) {
  liveIndex_ = LiveTextures().size();
  LiveTextures().push_back(this);
}

SDL_Surface* Texture::surface() const {
  if (pending_) {
    // Cleared before reading, so a file that fails is tried and logged once, not at every draw.
    pending_ = false;
    std::string error;
    surface_ = PngFile::Read(name_, error);
    if (!surface_) {
      Log::Warning("Cannot load image '" + name_ + "': " + error);
    } else if (surface_->w != width_ || surface_->h != height_) {
      Log::Warning("Image '" + name_ + "' changed size since it was opened; not drawn.");
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
  }
  return surface_;
}

Texture::~Texture() {
  for (SDL_Texture*& upload : uploads_) {
    if (upload) SDL_DestroyTexture(upload);
    upload = nullptr;
  }
  if (surface_) SDL_FreeSurface(surface_);
  auto& live = LiveTextures();
  // Overwrites this entry with the last one and shortens the list, which removes it without
  // shifting the others; the moved texture has to learn its new index. When this texture is itself
  // the last, it is simply assigned to its own place.
  live[liveIndex_] = live.back();
  live[liveIndex_]->liveIndex_ = liveIndex_;
  live.pop_back();
}

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
  int width = 0, height = 0;
  if (PngSize(file, width, height)) {
    return std::shared_ptr<Texture>(new Texture(file, width, height));
  }
  Log::Warning("Cannot load image '" + file + "': not a readable PNG file.");
  return nullptr;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint32_t rgba) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // 0xFF8000FF splits into red 255, green 128, blue 0 and alpha 255.
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF,
                           rgba & 0xFF));
  return std::make_shared<Texture>(surface, "solid");
}

SDL_Texture* Texture::UploadFor(int slot, SDL_Renderer* renderer) const {
  if (slot < 0 || slot >= kMaxUploadSlots) return nullptr;
  SDL_Texture*& upload = uploads_[slot];
  // The renderer counts only for the first upload; later calls return whatever the slot holds, so
  // a slot must stay with one renderer until it is released.
  if (!upload) {
    SDL_Surface* pixels = surface();
    if (!pixels) return nullptr;
    upload = SDL_CreateTextureFromSurface(renderer, pixels);
    if (!upload) {
      Log::Warning("Cannot upload texture '" + name_ + "': " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
  }
  return upload;
}

int Texture::AcquireUploadSlot() {
  for (int slot = 0; slot < kMaxUploadSlots; ++slot) {
    if (!slotTaken[slot]) {
      slotTaken[slot] = true;
      return slot;
    }
  }
  return -1;
}

void Texture::ReleaseUploadSlot(int slot) {
  if (slot < 0 || slot >= kMaxUploadSlots) return;
  for (Texture* texture : LiveTextures()) {
    SDL_Texture*& upload = texture->uploads_[slot];
    if (upload) SDL_DestroyTexture(upload);
    upload = nullptr;
  }
  slotTaken[slot] = false;
}

}  // namespace engine
