/*
 * Turns the frame's world and UI draw lists into SDL draw calls. A frame runs BeginFrame,
 * DrawWorld, DrawUI, EndFrame; BeginFrame stores the height that every flip from engine to SDL
 * coordinates depends on, so it has to come first. Images and text runs are kept as textures
 * between frames: pictures for the painter's whole life, text until it goes unused for a while.
 * Those textures belong to the renderer, which the painter uses but does not own, so the painter
 * must be destroyed before it.
 */
#include "engine/render/window/SdlPainter.h"

#ifdef ENGINE_WINDOW_HAS_SDL_IMAGE
#include <SDL_image.h>
#endif

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

// Counted in frames, not time: about two seconds at 60 frames a second.
constexpr uint64_t kTextKeepFrames = 120;

Uint8 Byte(float v) {
    // Written as a negated test so that NaN gives 0 too. Values from 1 up are capped, and 0.5
    // gives 127.5, which rounds to 128.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A sprite name is a path below the sprite folder: nothing absolute, nothing that climbs out.
bool SafeName(const std::string& name) {
    // Subfolders are allowed: "ui/icon" passes while "ui/../icon" does not. Whole path parts are
    // compared, so two dots inside a name, as in "a..b", are accepted.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::filesystem::path p(name);
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::filesystem::path fontPath, std::filesystem::path spriteFolder)
    : renderer_(renderer), fonts_(std::move(fontPath)), spriteFolder_(std::move(spriteFolder)) {
    // SDL's default draw mode ignores alpha; blending lets half-transparent fills show what lies
    // beneath.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [name, tex] : pictures_) {
        // Null marks a picture that could not be loaded.
        if (tex) SDL_DestroyTexture(tex);
    }
}

// ---- frame ----------------------------------------------------------------------------

void SdlPainter::BeginFrame(int width, int height, const Color& background) {
    // Advanced before any drawing, so text used in this frame is stamped with this number.
    ++frame_;
    width_ = width;
    height_ = height;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = ToSdl(background);
    // The background is always opaque, whatever alpha the colour has.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Text last used in frame 100 is kept through frame 220 and dropped in 221. `lastUsed`
        // never passes `frame_`, so the unsigned subtraction cannot wrap.
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<uint8_t> SdlPainter::ReadPixels(int& width, int& height) const {
    // The sizes stay 0 on every failing path, matching the empty result.
    width = 0;
    height = 0;
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // RGBA32 means the byte order R, G, B, A on any machine, which is what the copy below relies
    // on.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        Debug::LogError(fmt::format("Window: cannot read the frame back: {}", SDL_GetError()));
        return {};
    }
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    // Drops every fourth byte, the alpha. A 1280x720 frame shrinks from 3,686,400 to 2,764,800
    // bytes.
    for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), rgba.begin() + i, rgba.begin() + i + 3);
    width = w;
    height = h;
    return rgb;
}

// ---- geometry -------------------------------------------------------------------------

SDL_FRect SdlPainter::Flip(const Rect& r) const {
    // SDL places a rectangle by its top edge, which is yMax here. At height 720, a rectangle with
    // y 100 and height 50 starts at 720 - 150 = 570.
    return {r.x, static_cast<float>(height_) - r.yMax(), r.width, r.height};
}

SDL_FPoint SdlPainter::Flip(const Vector2& p) const { return {p.x, static_cast<float>(height_) - p.y}; }

void SdlPainter::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_FRect f = Flip(*clip);
    // SDL clips to whole pixels, so the edges are rounded outwards to keep partly covered ones. An
    // x range of 10.4 to 15.6 becomes 10 to 16.
    int x0 = static_cast<int>(std::floor(f.x));
    int y0 = static_cast<int>(std::floor(f.y));
    int x1 = static_cast<int>(std::ceil(f.x + f.w));
    int y1 = static_cast<int>(std::ceil(f.y + f.h));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::FillRect(const Rect& r, const Color& c) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_FRect f = Flip(r);
    SDL_RenderFillRectF(renderer_, &f);
}

void SdlPainter::FillPolygon(const std::vector<Vector2>& points, const Color& c, SDL_Texture* texture,
                             const Rect& uvArea, const Rect& uv) {
    // Fewer than three points enclose no area, and the index count below would not make sense.
    if (points.size() < 3) return;
    SDL_Color color = ToSdl(c);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vector2& p : points) {
        SDL_Vertex v{};
        v.position = Flip(p);
        v.color = color;
        // An area without width or height would divide by zero, so its texture coordinates stay at
        // 0.
        if (texture && uvArea.width != 0.0f && uvArea.height != 0.0f) {
            // Where the point falls in the picture, in texture coordinates (from the top).
            float u = uv.x + (p.x - uvArea.x) / uvArea.width * uv.width;
            float t = uv.y + (p.y - uvArea.y) / uvArea.height * uv.height;
            // For an area starting at x 100 and 200 wide, with the full picture as `uv`, a point
            // at x 150 gets u 0.25. A point on the area's top edge has t 1 and so samples row 0.
            v.tex_coord = {u, 1.0f - t};
        }
        vertices.push_back(v);
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    // Triangles fan out from point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This fills
    // the shape correctly when it is convex or when all of it can be seen from the first point.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// ---- world ----------------------------------------------------------------------------

void SdlPainter::DrawWorld(const std::vector<WorldDrawItem>& items) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const WorldDrawItem& item : items) FillPolygon(item.points, item.color, nullptr, {}, {});
}

// ---- UI -------------------------------------------------------------------------------

void SdlPainter::DrawUI(const std::vector<UIDrawItem>& items) {
    // Items are drawn in list order, so later ones cover earlier ones.
    for (const UIDrawItem& item : items) {
        if (!item.visible) continue;
        SetClip(item.clip);
        if (item.kind == UIDrawItem::Kind::Text) DrawText(item);
        else DrawImage(item);
    }
    // Clears the last item's clip so that it does not carry over into later drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Finds or loads a picture by name. Failures are cached as null as well, so the disk is searched
// and a load warning logged only on the first request; a file added later is not picked up by this
// painter.
SDL_Texture* SdlPainter::Picture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SafeName(name)) {
        std::error_code ec;
        std::vector<std::filesystem::path> candidates;
#ifdef ENGINE_WINDOW_HAS_SDL_IMAGE
        candidates.push_back(spriteFolder_ / (name + ".png"));
#endif
        candidates.push_back(spriteFolder_ / (name + ".bmp"));
        for (const auto& path : candidates) {
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            SDL_Surface* surface = nullptr;
#ifdef ENGINE_WINDOW_HAS_SDL_IMAGE
            surface = IMG_Load(path.c_str());
#else
            surface = SDL_LoadBMP(path.c_str());
#endif
            if (!surface) {
                Debug::LogWarning(fmt::format("Window: cannot load sprite '{}': {}", path.string(), SDL_GetError()));
                // A file that does not load is not the end: the next candidate may still work.
                continue;
            }
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            if (texture) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                break;
            }
        }
    }
    pictures_.emplace(name, texture);
    return texture;
}

void SdlPainter::DrawImage(const UIDrawItem& item) {
    // Null covers both an item without a picture and one whose picture could not be loaded; the
    // two are told apart after the flat fill.
    SDL_Texture* texture = Picture(item.picture);
    if (!texture) {
        switch (item.fill) {
            case UIDrawItem::Fill::Whole: FillRect(item.rect, item.color); break;
            case UIDrawItem::Fill::Part: FillRect(item.shown, item.color); break;
            case UIDrawItem::Fill::Fan: FillPolygon(item.fan, item.color, nullptr, {}, {}); break;
        }
        if (item.picture.empty()) return;
        // A picture the game names but the folder lacks: a thin frame, so that pictures
        // of one colour stay apart, and its name, small, inside.
        Color ink = item.color.grayscale() > 0.5f ? Color(0.0f, 0.0f, 0.0f, 0.75f) : Color(1.0f, 1.0f, 1.0f, 0.75f);
        // The label fades with its image: at image alpha 0.5 the ink has 0.375 and the frame 0.15.
        ink.a *= item.color.a;
        Color frame = ink;
        frame.a *= 0.4f;
        SDL_Color f = ToSdl(frame);
        SDL_SetRenderDrawColor(renderer_, f.r, f.g, f.b, f.a);
        SDL_FRect outline = Flip(item.rect);
        SDL_RenderDrawRectF(renderer_, &outline);
        // Smaller rectangles get the frame but no name.
        if (item.rect.width >= 24.0f && item.rect.height >= 12.0f) {
            // A height of 40 gives 12 pixels, 20 is raised to 9 and 100 is held at 14.
            float pixels = std::clamp(item.rect.height * 0.3f, 9.0f, 14.0f);
            std::optional<Rect> clip = item.clip;
            Rect inside = item.rect;
            if (clip) {
                float x0 = std::max(inside.xMin(), clip->xMin());
                float y0 = std::max(inside.yMin(), clip->yMin());
                float x1 = std::min(inside.xMax(), clip->xMax());
                float y1 = std::min(inside.yMax(), clip->yMax());
                // If the image lies wholly outside its clip, x1 can be less than x0; taking the
                // larger gives an empty rectangle instead of a negative one.
                inside = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
            }
            SetClip(inside);
            UIDrawItem name;
            name.kind = UIDrawItem::Kind::Text;
            name.rect = item.rect;
            name.text = item.picture;
            name.color = ink;
            name.fontPixels = pixels;
            name.fontUnitPixels = 1.0f;
            DrawLabel(name);
            // Drawing the name narrowed the clip to the image, so the item's own clip is put back.
            SetClip(item.clip);
        }
        return;
    }
    if (item.fill == UIDrawItem::Fill::Fan) {
        // Triangles take their tint from the vertices: the texture's colour and alpha
        // modulation do not apply to them.
        FillPolygon(item.fan, item.color, texture, item.rect, {0.0f, 0.0f, 1.0f, 1.0f});
        return;
    }
    SDL_Color c = ToSdl(item.color);
    // The texture is cached and shared by all items with this picture, so the tint of the previous
    // use has to be overwritten each time.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // The picture's part to show, in texture pixels from its top.
    SDL_FRect src{item.uv.x * tw, (1.0f - item.uv.yMax()) * th, item.uv.width * tw, item.uv.height * th};
    SDL_Rect srcPixels{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                       static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    SDL_FRect dst = Flip(item.fill == UIDrawItem::Fill::Part ? item.shown : item.rect);
    // A very thin slice can round to no pixels: 0.005 of 64 is 0.32, which becomes 0.
    if (srcPixels.w <= 0 || srcPixels.h <= 0) return;
    SDL_RenderCopyF(renderer_, texture, &srcPixels, &dst);
}

// ---- text -----------------------------------------------------------------------------

const SdlPainter::TextTexture* SdlPainter::TextImage(const std::string& text, TTF_Font* font, int fontKey) {
    // The font key is part of the cache key, so the same words in another size or style get their
    // own texture.
    auto key = std::make_tuple(fontKey, text);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // Drawn once in white; each use tints it to the run's colour.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        TextTexture t;
        if (surface) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            t.width = surface->w;
            t.height = surface->h;
            SDL_FreeSurface(surface);
        }
        if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        // A run that could not be rendered is cached too, with a null texture, so it is not tried
        // again every frame.
        it = texts_.emplace(key, t).first;
    }
    it->second.lastUsed = frame_;
    // Map entries do not move when others are added, so the pointer stays valid until EndFrame
    // erases the entry.
    return it->second.texture ? &it->second : nullptr;
}

// Draws one text item, for DrawText and for the names of missing pictures. Layout measures through
// the same font book that supplies the fonts for drawing, so the placed runs match what is
// rendered.
void SdlPainter::DrawLabel(const UIDrawItem& item) {
    if (!fonts_.ok()) return;
    const TextLayout::Label label = TextLayout::LayoutLabel(
        item, [this](const TextRun& run, std::string_view piece, float pixels) {
            return fonts_.Measure(run, piece, pixels);
        });
    const Rect& rect = item.rect;
    if (label.clipped) {
        // A scrolled field shows only what lies inside its rectangle.
        Rect inside = rect;
        if (item.clip) {
            const float x0 = std::max(inside.xMin(), item.clip->xMin());
            const float y0 = std::max(inside.yMin(), item.clip->yMin());
            const float x1 = std::min(inside.xMax(), item.clip->xMax());
            const float y1 = std::min(inside.yMax(), item.clip->yMax());
            inside = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
        SetClip(inside);
    }
    // Run offsets count downwards from the rectangle's top, so only this edge needs flipping.
    const float top = static_cast<float>(height_) - rect.yMax();
    for (const auto& p : label.placed) {
        if (p.run.text.empty() || !(p.run.color.a > 0.0f)) continue;
        TTF_Font* font = fonts_.Font(p.run.size, p.run.bold, p.run.italic);
        if (!font) break;
        // Uses the size PixelSize returns and not the raw one, so sizes that it maps to the same
        // value share a texture.
        const int fontKey = FontBook::Key(FontBook::PixelSize(p.run.size), p.run.bold, p.run.italic);
        const TextTexture* t = TextImage(p.run.text, font, fontKey);
        if (!t) continue;
        SDL_Color col = ToSdl(p.run.color);
        SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->texture, col.a);
        // Whole-pixel positions at the texture's own size keep the linear filter from blurring the
        // letters.
        SDL_FRect dst{std::round(rect.x + p.offset.x), std::round(top + p.offset.y), static_cast<float>(t->width),
                      static_cast<float>(t->height)};
        SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
    }
    // Drawn after the runs so that it stays on top of them, in the item's colour and not a run's.
    if (label.caret) {
        SDL_Color col = ToSdl(item.color);
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_FRect bar{std::round(rect.x + label.caret->x), std::round(top + label.caret->y), label.caret->width,
                      label.caret->height};
        SDL_RenderFillRectF(renderer_, &bar);
    }
    // Goes back from the field's rectangle to the clip that DrawUI set for the item.
    if (label.clipped) SetClip(item.clip);
}

void SdlPainter::DrawText(const UIDrawItem& item) { DrawLabel(item); }

}  // namespace engine
