/*
 * Opens one font file on demand, caching a handle per pixel size and style. Measure gets its
 * handle through Font, so measuring can open a font too. After a failed start or open, ok_ stays
 * false and Font returns null at once.
 */
#include "engine/render/window/FontBook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr int kMinFontPixels = 4;
constexpr int kMaxFontPixels = 400;

}  // namespace

FontBook::FontBook(std::filesystem::path fontPath) : fontPath_(std::move(fontPath)) {
    started_ = TTF_Init() == 0;
    if (!started_) {
        Debug::LogError(fmt::format("Window: cannot start the font system: {}", TTF_GetError()));
        ok_ = false;
    }
}

FontBook::~FontBook() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

int FontBook::PixelSize(float pixels) {
    // Rounds before clamping: 12.5 becomes 13, and 2 becomes 4.
    return std::clamp(static_cast<int>(std::lround(pixels)), kMinFontPixels, kMaxFontPixels);
}

TTF_Font* FontBook::Font(float pixels, bool bold, bool italic) {
    if (!ok_) return nullptr;
    const int size = PixelSize(pixels);
    // The style fills the two lowest bits, so keys never collide: size 12 in bold italic gives 51.
    const int key = Key(size, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), size);
    if (!font) {
        Debug::LogError(fmt::format("Window: cannot open the font '{}' ({}); text is not drawn. Set \"fontPath\" "
                                    "in settings.json.",
                                    fontPath_.string(), TTF_GetError()));
        ok_ = false;
        return nullptr;
    }
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    fonts_.emplace(key, font);
    return font;
}

Vector2 FontBook::Measure(const TextRun& run, std::string_view piece, float pixels) {
    TTF_Font* font = Font(pixels, run.bold, run.italic);
    if (!font) return {0.0f, pixels};
    int w = 0;
    int h = 0;
    std::string s(piece);
    // An empty piece keeps width 0 but still gets the font's line height.
    if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))};
}

}  // namespace engine
