// The window's painter drawing into a software renderer on a plain surface: no display
// is needed, and the pixels it leaves are read back as the screenshot would read them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/UIDrawItem.h"
#include "engine/render/WorldDrawItem.h"
#include "engine/render/window/SdlPainter.h"
#include "tests/support/World.h"

namespace engine::testing {

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 120;
constexpr int kHeight = 80;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A flat BMP picture of one colour.
void WriteSprite(const fs::path& path, Uint8 r, Uint8 g, Uint8 b) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(nullptr, s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(0, SDL_SaveBMP(s, path.c_str())) << SDL_GetError();
    SDL_FreeSurface(s);
}

class SdlPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, TTF_Init()) << TTF_GetError();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(nullptr, surface_);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(nullptr, renderer_) << SDL_GetError();
        sprites_ = world_.dataDir() / "game" / "sprites";
        fs::create_directories(sprites_);
        painter_ = std::make_unique<SdlPainter>(renderer_, kFont, sprites_);
    }
    void TearDown() override {
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        TTF_Quit();
        SDL_Quit();
    }

    struct Pixel {
        int r, g, b;
    };
    // Draws the items on black and reads the pixel at engine coordinates (from the lower left).
    Pixel DrawAndRead(const std::vector<UIDrawItem>& items, float x, float y) {
        painter_->BeginFrame(kWidth, kHeight, Color(0, 0, 0, 1));
        painter_->DrawUI(items);
        painter_->EndFrame();
        int w = 0;
        int h = 0;
        std::vector<uint8_t> rgb = painter_->ReadPixels(w, h);
        EXPECT_EQ(kWidth, w);
        EXPECT_EQ(kHeight, h);
        if (rgb.empty()) return {-1, -1, -1};
        int px = static_cast<int>(x);
        int py = kHeight - 1 - static_cast<int>(y);
        size_t i = (static_cast<size_t>(py) * kWidth + static_cast<size_t>(px)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }

    static UIDrawItem ImageItem(const std::string& picture, const Rect& rect, const Color& color) {
        UIDrawItem item;
        item.kind = UIDrawItem::Kind::Image;
        item.picture = picture;
        item.rect = rect;
        item.shown = rect;
        item.color = color;
        item.visible = true;
        return item;
    }

    World world_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    fs::path sprites_;
    std::unique_ptr<SdlPainter> painter_;
};

}  // namespace

// A pictured image is tinted by its colour and faded by its alpha however much of it a
// fill shows: a white picture tinted blue at half alpha over black reads dark blue.
TEST_F(SdlPainterTest, APicturedImageTakesItsTintAndAlphaUnderEveryFill) {
    WriteSprite(sprites_ / "UI" / "White.bmp", 255, 255, 255);
    const Rect rect(20, 20, 80, 40);
    struct Case {
        const char* name;
        UIDrawItem::Fill fill;
    };
    for (const Case& c : {Case{"whole", UIDrawItem::Fill::Whole}, Case{"linear fill", UIDrawItem::Fill::Part},
                          Case{"radial fill", UIDrawItem::Fill::Fan}}) {
        UIDrawItem item = ImageItem("UI/White", rect, Color(0.0f, 0.0f, 1.0f, 0.5f));
        item.fill = c.fill;
        if (c.fill == UIDrawItem::Fill::Part) {
            item.shown = Rect(rect.x, rect.y, rect.width * 0.5f, rect.height);
            item.uv = Rect(0.0f, 0.0f, 0.5f, 1.0f);
        }
        if (c.fill == UIDrawItem::Fill::Fan) {
            // Three quarters of the picture, seen from its centre.
            item.fan = {rect.center(), {rect.xMax(), rect.center().y}, rect.max(), {rect.x, rect.yMax()}, rect.min(),
                        {rect.center().x, rect.y}};
        }
        Pixel p = DrawAndRead({item}, rect.x + 8, rect.yMax() - 8);
        EXPECT_LT(p.r, 10) << c.name;
        EXPECT_LT(p.g, 10) << c.name;
        EXPECT_NEAR(128, p.b, 4) << c.name;
    }
}

// A see-through world shape is blended over what was drawn before it: blue at 40 % over a
// red ground reads as a mix of the two, and a solid one covers it.
TEST_F(SdlPainterTest, SeeThroughWorldShapesBlendOverWhatIsBehind) {
    auto quad = [](float x0, float x1, const Color& c) {
        WorldDrawItem item;
        item.points = {{x0, 10}, {x1, 10}, {x1, 70}, {x0, 70}};
        item.color = c;
        return item;
    };
    painter_->BeginFrame(kWidth, kHeight, Color(0, 0, 0, 1));
    painter_->DrawWorld({quad(0, 120, Color(1, 0, 0, 1)), quad(10, 50, Color(0, 0, 1, 0.4f)),
                         quad(70, 110, Color(0, 0, 1, 1))});
    painter_->EndFrame();
    int w = 0;
    int h = 0;
    std::vector<uint8_t> rgb = painter_->ReadPixels(w, h);
    ASSERT_EQ(static_cast<size_t>(kWidth * kHeight * 3), rgb.size());
    auto at = [&](int x, int y) {
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 3;
        return Pixel{rgb[i], rgb[i + 1], rgb[i + 2]};
    };
    Pixel seen = at(30, 40);
    EXPECT_NEAR(153, seen.r, 4);
    EXPECT_NEAR(102, seen.b, 4);
    Pixel solid = at(90, 40);
    EXPECT_LT(solid.r, 4);
    EXPECT_GT(solid.b, 250);
}

// Sprite names come from data: only pictures inside the sprite folder are loaded. A name
// that reaches out of it draws as the missing picture does, a flat rectangle of the
// image's colour, never as the file it points at.
TEST_F(SdlPainterTest, SpriteNamesCannotReachOutsideTheSpriteFolder) {
    WriteSprite(sprites_ / "Inside.bmp", 255, 0, 0);
    const fs::path outside = sprites_.parent_path() / "Outside";
    WriteSprite(outside.string() + ".bmp", 255, 0, 0);
    const Rect rect(10, 10, 100, 60);
    struct Case {
        std::string name;
        bool loaded;
    };
    const Case cases[] = {
        {"Inside", true},
        {"../Outside", false},
        {"UI/../../Outside", false},
        {outside.string(), false},
        {"..\\Outside", false},
    };
    for (const Case& c : cases) {
        Pixel p = DrawAndRead({ImageItem(c.name, rect, Color::white())}, rect.x + 5, rect.y + 5);
        if (c.loaded) {
            EXPECT_TRUE(p.r > 240 && p.g < 15 && p.b < 15) << c.name << ": " << p.r << "," << p.g << "," << p.b;
        } else {
            EXPECT_TRUE(p.r > 240 && p.g > 240 && p.b > 240) << c.name << ": " << p.r << "," << p.g << "," << p.b;
        }
    }
}

}  // namespace engine::testing
