#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {
// Sizes outside this range are clamped: tiny fonts are unreadable, huge ones waste memory.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;
// How often (in frames) unused texts are looked for.
constexpr uint64_t kSweepEvery = 60;

// Fonts shipped with the game, the last resort when the system has no CJK font.
std::string BundledFontFolder() {
  return (Resources::Root() / "Fonts").string();
}

int WrappedAlign(int alignment) {
  switch (static_cast<int>(HorizontalFraction(static_cast<TextAnchor>(alignment)) * 2)) {
    case 0:
      return TTF_WRAPPED_ALIGN_LEFT;
    case 1:
      return TTF_WRAPPED_ALIGN_CENTER;
    default:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
}
}  // namespace

TextCache::TextCache() = default;

TextCache::~TextCache() {
  entries_.clear();
  CloseFonts();
}

TextCache& TextCache::Shared() {
  static TextCache cache;
  return cache;
}

void TextCache::SearchFontAhead() {
  if (fontSearched_ || fontSearch_.valid()) return;
  fontSearch_ = std::async(std::launch::async, [folder = BundledFontFolder()] {
    return FontLocator::FindCjkFont(folder);
  });
}

void TextCache::SetFontFile(std::string file) {
  Clear();
  if (fontSearch_.valid()) fontSearch_.wait();
  fontSearch_ = {};
  fontFile_ = std::move(file);
  fontSearched_ = true;
}

const std::string& TextCache::fontFile() {
  if (fontSearch_.valid()) {
    fontFile_ = fontSearch_.get();
    fontSearched_ = true;
  }
  if (!fontSearched_) {
    fontSearched_ = true;
    fontFile_ = FontLocator::FindCjkFont(BundledFontFolder());
  }
  return fontFile_;
}

void TextCache::Clear() {
  entries_.clear();
  CloseFonts();
}

void TextCache::CloseFonts() {
  if (TTF_WasInit()) {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  }
  fonts_.clear();
}

TTF_Font* TextCache::FontOfSize(int pixelSize) {
  if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
  const std::string& file = fontFile();
  TTF_Font* font = nullptr;
  if (!file.empty() && TTF_WasInit()) {
    font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Log::Warning("Cannot open font '" + file + "': " + TTF_GetError());
  }
  // A failed open is remembered too, so a broken font is not retried every frame.
  fonts_[pixelSize] = font;
  return font;
}

std::unique_ptr<Texture> TextCache::Render(const KeyView& key) {
  TTF_Font* font = FontOfSize(key.pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, WrappedAlign(key.alignment));
  // A Windows line end is one line break, as a lone '\n' is (the font library breaks at
  // both characters, which doubled the gap of every "\r\n").
  std::string text;
  text.reserve(key.text.size());
  for (size_t i = 0; i < key.text.size(); ++i) {
    if (key.text[i] == '\r' && i + 1 < key.text.size() && key.text[i + 1] == '\n') continue;
    text += key.text[i];
  }
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(key.wrapWidth));
  ++renderCount_;
  if (!surface) {
    Log::Warning(std::string("Cannot render text: ") + TTF_GetError());
    return nullptr;
  }
  return std::make_unique<Texture>(surface, "text");
}

const Texture* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth,
                              TextAnchor alignment) {
  if (text.empty()) return nullptr;
  KeyView key{text, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize), std::max(wrapWidth, 0),
              static_cast<int>(alignment)};
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    Entry entry{Render(key), frame_};
    found = entries_
                .emplace(Key{std::string(key.text), key.pixelSize, key.wrapWidth, key.alignment},
                         std::move(entry))
                .first;
  }
  found->second.lastUsed = frame_;
  return found->second.texture.get();
}

Vec2 TextCache::Measure(std::string_view text, int pixelSize, int wrapWidth) {
  const Texture* texture = Get(text, pixelSize, wrapWidth, TextAnchor::UpperLeft);
  if (!texture) return {};
  return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(entries_,
                [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
