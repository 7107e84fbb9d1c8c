#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/render/SdlLibraries.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Rendered texts, white on transparent (drawing multiplies them by the text's colour, so a
/// colour change or fade never re-renders). Keyed by text, pixel size, wrap width and line
/// alignment; a text not drawn for a while is dropped. Opens the CJK font on first use.
class TextCache {
 public:
  /// A text unused for this many frames is dropped at the next sweep.
  static constexpr uint64_t kKeepFrames = 240;

  TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  /// The one cache every back end shares.
  static TextCache& Shared();

  /// The texture of `text` (UTF-8, '\n' breaks lines) at `pixelSize`, wrapped at `wrapWidth`
  /// pixels (0 = only at line breaks), lines aligned by the horizontal part of `alignment`.
  /// nullptr for an empty text or when there is no font.
  const Texture* Get(std::string_view text, int pixelSize, int wrapWidth, TextAnchor alignment);
  /// The size in pixels of `text` rendered as by Get (0x0 for an empty text or no font).
  Vec2 Measure(std::string_view text, int pixelSize, int wrapWidth);
  /// Marks the end of a frame; every so often drops the texts not used recently.
  void EndFrame();

  /// Starts looking for the font on a thread of its own (fontconfig reads its whole
  /// configuration first), so the first text need not wait for it.
  void SearchFontAhead();
  /// Uses this font file instead of searching (tests, a game that ships its own font).
  void SetFontFile(std::string file);
  const std::string& fontFile();
  /// How many texts were rendered since start (steady frames must not add to it).
  uint64_t renderCount() const { return renderCount_; }
  size_t size() const { return entries_.size(); }
  void Clear();

 private:
  struct Key {
    std::string text;
    int pixelSize;
    int wrapWidth;
    int alignment;
  };
  struct KeyView {
    std::string_view text;
    int pixelSize;
    int wrapWidth;
    int alignment;
  };
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.pixelSize != b.pixelSize) return a.pixelSize < b.pixelSize;
      if (a.wrapWidth != b.wrapWidth) return a.wrapWidth < b.wrapWidth;
      if (a.alignment != b.alignment) return a.alignment < b.alignment;
      return std::string_view(a.text) < std::string_view(b.text);
    }
  };
  struct Entry {
    std::unique_ptr<Texture> texture;
    uint64_t lastUsed = 0;
  };

  TTF_Font* FontOfSize(int pixelSize);
  std::unique_ptr<Texture> Render(const KeyView& key);
  void CloseFonts();

  SdlLibraries libraries_;
  std::string fontFile_;
  bool fontSearched_ = false;
  std::future<std::string> fontSearch_;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry, KeyLess> entries_;
  uint64_t frame_ = 0;
  uint64_t renderCount_ = 0;
};

}  // namespace engine
