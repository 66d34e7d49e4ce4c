#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextRun.h"
#include "engine/render/UIDrawItem.h"
#include "engine/render/WorldDrawItem.h"
#include "engine/render/window/FontBook.h"

namespace engine {

// Draws the frame's draw lists with an SDL renderer: world polygons, then the UI.
// Pictures come from the sprite folder ("<name>.png" when PNG loading is built in, else
// "<name>.bmp"); a picture that is not there is drawn as a flat rectangle of the image's
// colour with its name written small inside. Text is drawn with one TrueType font, laid out
// as TextLayout::LayoutLabel places it (wrapping, best fit, a focused field's caret).
// Engine coordinates (pixels from the lower left) are flipped to SDL's (from the top).
class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, std::filesystem::path fontPath, std::filesystem::path spriteFolder);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Starts a frame of the given output size, cleared to `background`.
    void BeginFrame(int width, int height, const Color& background);
    void DrawWorld(const std::vector<WorldDrawItem>& items);
    void DrawUI(const std::vector<UIDrawItem>& items);
    // Drops cached text that was not drawn for a while.
    void EndFrame();

    // The frame as drawn so far: RGB rows, top row first.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;

    bool hasFont() const { return fonts_.ok(); }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t lastUsed = 0;
    };

    SDL_Texture* Picture(const std::string& name);
    const TextTexture* TextImage(const std::string& text, TTF_Font* font, int fontKey);

    void SetClip(const std::optional<Rect>& clip);
    SDL_FRect Flip(const Rect& r) const;
    SDL_FPoint Flip(const Vector2& p) const;
    void FillRect(const Rect& r, const Color& c);
    void FillPolygon(const std::vector<Vector2>& points, const Color& c, SDL_Texture* texture, const Rect& uvArea,
                     const Rect& uv);
    void DrawImage(const UIDrawItem& item);
    void DrawText(const UIDrawItem& item);
    void DrawLabel(const UIDrawItem& item);

    SDL_Renderer* renderer_;
    FontBook fonts_;
    std::filesystem::path spriteFolder_;
    std::map<std::string, SDL_Texture*, std::less<>> pictures_;  // null: no such file
    std::map<std::tuple<int, std::string>, TextTexture> texts_;
    uint64_t frame_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
