#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/TextRun.h"

namespace engine {

// One TrueType font file at the pixel sizes and styles text is drawn in, each opened on
// first use and kept. It starts the font system for as long as it lives. A file that
// cannot be opened is logged once; from then on nothing opens and text measures empty.
class FontBook {
public:
    explicit FontBook(std::filesystem::path fontPath);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The whole pixel size a font of `pixels` is opened at.
    static int PixelSize(float pixels);
    // The font at that size and style, or null.
    TTF_Font* Font(float pixels, bool bold, bool italic);
    // (width, line height) of `piece` in the run's style at `pixels`; the run's size is not read.
    Vector2 Measure(const TextRun& run, std::string_view piece, float pixels);

    bool ok() const { return ok_; }
    static int Key(int size, bool bold, bool italic) { return size * 4 + (bold ? 1 : 0) + (italic ? 2 : 0); }

private:
    std::filesystem::path fontPath_;
    bool started_ = false;
    bool ok_ = true;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine
