/*
 * Searches for a font file in three places and stops at the first that yields a path: fontconfig,
 * a fixed list of install paths, then a folder the caller names. An empty string means "not found"
 * at each step, so one search simply hands over to the next. Only the fontconfig step checks which
 * characters the font holds; the other two accept a file by its path or its extension.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Families that cover simplified Chinese, most preferred first.
constexpr const char* kCjkFamilies[] = {"WenQuanYi Micro Hei", "WenQuanYi Zen Hei",
                                        "Noto Sans CJK SC",    "Source Han Sans SC",
                                        "Droid Sans Fallback", "AR PL UMing CN"};
constexpr const char* kKnownPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};
// A common Chinese character ("引") and a Latin letter: the font must have both.
constexpr FcChar32 kProbeChinese = 0x5F15;
constexpr FcChar32 kProbeLatin = 'E';

// Returns the file fontconfig picks for the pattern, or "" when that font lacks either probe
// character. FcFontMatch answers with the closest font it has even when the named family is not
// installed, so the coverage is tested rather than the name.
std::string MatchPattern(FcConfig* config, const char* patternText) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(patternText));
  if (!pattern) return {};
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  if (match) {
    FcChar8* path = nullptr;
    FcCharSet* charset = nullptr;
    bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                  FcCharSetHasChar(charset, kProbeChinese) &&
                  FcCharSetHasChar(charset, kProbeLatin);
    if (covers && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      // The path belongs to the match, so it must be copied before the match is destroyed.
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// The comparison is case-sensitive: ".ttf" passes, ".TTF" does not.
bool IsFontFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}
}  // namespace

std::string FontLocator::FromFontconfig() {
  if (!FcInit()) return {};
  FcConfig* config = FcConfigGetCurrent();
  std::string file;
  for (const char* family : kCjkFamilies) {
    file = MatchPattern(config, family);
    if (!file.empty()) return file;
  }
  // No family gave a usable font, so ask by language instead; the answer must still hold both
  // probe characters.
  return MatchPattern(config, ":lang=zh-cn");
}

std::string FontLocator::FromKnownPaths() {
  std::error_code error;
  for (const char* path : kKnownPaths) {
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return {};
}

std::string FontLocator::FromFolder(const std::string& folder) {
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return {};
  std::filesystem::path best;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // Sorted choice so the same folder always gives the same font.
    if (entry.is_regular_file(error) && IsFontFile(entry.path()) &&
        (best.empty() || entry.path() < best)) {
      best = entry.path();
    }
  }
  return best.string();
}

std::string FontLocator::FindCjkFont(const std::string& bundledFolder) {
  std::string file = FromFontconfig();
  if (file.empty()) file = FromKnownPaths();
  if (file.empty()) file = FromFolder(bundledFolder);
  if (file.empty()) {
    Log::Error("No font with Chinese characters found (fontconfig, /usr/share/fonts, '" +
               bundledFolder + "'): texts will not show.");
  } else {
    Log::Info("Text font: " + file);
  }
  return file;
}

}  // namespace engine
