#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Every live texture, so a back end going away can free its uploads of all of them. Never
// destroyed: textures held by static caches are freed at exit, after ordinary statics.
std::vector<Texture*>& LiveTextures() {
  static auto* live = new std::vector<Texture*>;
  return *live;
}
bool slotTaken[Texture::kMaxUploadSlots] = {};

SDL_Surface* AsRgba(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(AsRgba(surface)), name_(std::move(name)) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
  liveIndex_ = LiveTextures().size();
  LiveTextures().push_back(this);
}

Texture::~Texture() {
  for (SDL_Texture*& upload : uploads_) {
    if (upload) SDL_DestroyTexture(upload);
    upload = nullptr;
  }
  if (surface_) SDL_FreeSurface(surface_);
  auto& live = LiveTextures();
  live[liveIndex_] = live.back();
  live[liveIndex_]->liveIndex_ = liveIndex_;
  live.pop_back();
}

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    Log::Warning("Cannot load image '" + file + "': " + IMG_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(surface, file);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint32_t rgba) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF,
                           rgba & 0xFF));
  return std::make_shared<Texture>(surface, "solid");
}

SDL_Texture* Texture::UploadFor(int slot, SDL_Renderer* renderer) const {
  if (slot < 0 || slot >= kMaxUploadSlots || !surface_) return nullptr;
  SDL_Texture*& upload = uploads_[slot];
  if (!upload) {
    upload = SDL_CreateTextureFromSurface(renderer, surface_);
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
