// Runs the game and the window fixture under a virtual display (xvfb-run) and reads back
// the screenshots they write. Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/cards/CardSlot.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/CtrBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/UIMessage.h"
#include "tests/support/World.h"
#include "tests/window/fixture/LevelCardOffer.h"
#include "tests/window/fixture/WindowFixtureScene.h"

namespace engine::testing {

namespace {

namespace fs = std::filesystem;

// An 8-bit RGB or RGBA PNG, decoded to RGB rows (top first).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    struct Pixel {
        int r, g, b;
    };
    // At engine screen coordinates (pixels from the lower left).
    Pixel At(float x, float y) const {
        int px = std::clamp(static_cast<int>(x), 0, width - 1);
        int py = std::clamp(static_cast<int>(static_cast<float>(height) - y), 0, height - 1);
        size_t i = (static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

std::optional<Picture> ReadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) return std::nullopt;
    Picture pic;
    int channels = 0;
    std::vector<uint8_t> idat;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = Get32(png, at);
        if (at + 12 + length > png.size()) return std::nullopt;
        std::string type(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8));
        const uint8_t* data = png.data() + at + 8;
        if (type == "IHDR") {
            pic.width = static_cast<int>(Get32(png, at + 8));
            pic.height = static_cast<int>(Get32(png, at + 12));
            if (data[8] != 8 || data[12] != 0) return std::nullopt;
            channels = data[9] == 6 ? 4 : data[9] == 2 ? 3 : 0;
        } else if (type == "IDAT") {
            idat.insert(idat.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (channels == 0 || pic.width <= 0 || pic.height <= 0) return std::nullopt;
    const size_t stride = static_cast<size_t>(pic.width) * static_cast<size_t>(channels);
    std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(pic.height));
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != raw.size()) return std::nullopt;
    std::vector<uint8_t> rows(stride * static_cast<size_t>(pic.height));
    for (int y = 0; y < pic.height; ++y) {
        int filter = raw[static_cast<size_t>(y) * (stride + 1)];
        const uint8_t* src = raw.data() + static_cast<size_t>(y) * (stride + 1) + 1;
        uint8_t* row = rows.data() + static_cast<size_t>(y) * stride;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (size_t x = 0; x < stride; ++x) {
            int a = x >= static_cast<size_t>(channels) ? row[x - channels] : 0;
            int b = up ? up[x] : 0;
            int c = (up && x >= static_cast<size_t>(channels)) ? up[x - channels] : 0;
            int predictor = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? Paeth(a, b, c) : 0;
            row[x] = static_cast<uint8_t>(src[x] + predictor);
        }
    }
    for (size_t i = 0; i < rows.size(); i += static_cast<size_t>(channels)) {
        pic.rgb.insert(pic.rgb.end(), rows.begin() + static_cast<long>(i), rows.begin() + static_cast<long>(i) + 3);
    }
    return pic;
}

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Runs a program under its own virtual display; returns its exit code and output.
// Leak checking is off for it: the display and font libraries keep allocations for
// the life of the process. The window code's own leaks are covered by the headless
// tests of the draw lists it feeds on.
int RunUnderXvfb(const std::string& program, const std::vector<std::string>& args, const fs::path& log) {
    // The program's own exit code goes through a file: xvfb-run now and then fails to
    // tidy its temporary folder after a quick program and reports that instead.
    fs::path script = log;
    script.replace_extension(".sh");
    fs::path codeFile = log;
    codeFile.replace_extension(".code");
    {
        std::ofstream out(script);
        out << "ASAN_OPTIONS=detect_leaks=0 " << Quote(program);
        for (const auto& a : args) out << " " << Quote(a);
        out << " >" << Quote(log.string()) << " 2>&1\necho $? >" << Quote(codeFile.string()) << "\n";
    }
    std::string cmd = "timeout 120 xvfb-run -a -n " + std::to_string(60 + getpid() % 400) +
                      " -s '-screen 0 1600x1000x24' sh " + Quote(script.string()) + " >/dev/null 2>&1";
    std::system(cmd.c_str());
    std::ifstream in(codeFile);
    int code = -1;
    if (!(in >> code)) return -1;
    return code;
}

int RunWithoutDisplay(const std::string& program, const std::vector<std::string>& args, const fs::path& log,
                      bool leakCheck = true) {
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY ";
    if (!leakCheck) cmd += "ASAN_OPTIONS=detect_leaks=0 ";
    cmd += Quote(program);
    for (const auto& a : args) cmd.append(" ").append(Quote(a));
    cmd += " >" + Quote(log.string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWindowSize(const fs::path& dataDir, int w, int h) {
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "settings.json") << "{\"windowWidth\": " << w << ", \"windowHeight\": " << h << "}";
}

size_t DistinctColours(const Picture& pic) {
    std::set<uint32_t> colours;
    for (size_t i = 0; i < pic.rgb.size(); i += 3) {
        colours.insert((uint32_t{pic.rgb[i]} << 16) | (uint32_t{pic.rgb[i + 1]} << 8) | pic.rgb[i + 2]);
        if (colours.size() > 1000) break;
    }
    return colours.size();
}

struct ScreenSize {
    int width;
    int height;
};

#define SKIP_WITHOUT_XVFB() \
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (tools/ensure-packages.sh installs it)"

}  // namespace

TEST(WindowScreenshot, TheGameWritesAScreenshotOfTheWindowsSize) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, 800, 450);
    fs::path shot = world.dataDir() / "shots" / "intro.png";
    fs::path log = world.dataDir() / "game.log";
    int code = RunUnderXvfb(KEEPFRONT_GAME_PATH, {"--window", "--screenshot", shot.string(), "--frames", "5",
                                                  "--data-dir", data.string()}, log);
    ASSERT_EQ(0, code) << ReadText(log);
    auto pic = ReadPng(shot);
    ASSERT_TRUE(pic.has_value()) << "no readable PNG at " << shot << "\n" << ReadText(log);
    EXPECT_EQ(800, pic->width);
    EXPECT_EQ(450, pic->height);
    EXPECT_GT(DistinctColours(*pic), 20u) << "the title is not one flat colour";
}

// Where the title and the lobby put a control at the window's size, from the same scenes
// built headless in this process.
Rect LayoutRectOf(const char* scene, const char* path, int width, int height) {
    GameData::EnsureLoaded();
    GameScenes::Register();
    World world;
    world.Load(scene);
    world.RunFor(1.2f);  // the title shows its buttons after a second
    Screen::width = width;
    Screen::height = height;
    world.Step();
    GameObject* go = GameObject::Find(path);
    std::optional<Rect> rect = go ? RectTransform::ScreenRectOf(go) : std::nullopt;
    Screen::width = 1920;
    Screen::height = 1080;
    EXPECT_TRUE(rect.has_value()) << path << " is not laid out in " << scene;
    return rect.value_or(Rect{});
}

// A button's face (shaded darker towards its foot): the blue of the title's and lobby's
// buttons, or the slate of the tabs near their top.
bool Blue(const Picture::Pixel& p) { return p.b > 140 && p.b > p.r + 90; }
bool Slate(const Picture::Pixel& p) { return p.r > 50 && p.b > 90 && p.b < 140 && p.b > p.r + 25; }

TEST(WindowScreenshot, TheTitleAndTheLobbyAreDrawnLaidOutAtTheDefaultWindowSize) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, 1280, 720);
    fs::path log = world.dataDir() / "game.log";
    // A window screenshot after `frames` frames, at the window's size and not one flat colour.
    auto shoot = [&](const char* name, const char* frames) -> std::optional<Picture> {
        fs::path file = world.dataDir() / name;
        EXPECT_EQ(0, RunUnderXvfb(KEEPFRONT_GAME_PATH, {"--window", "--screenshot", file.string(), "--frames", frames,
                                                        "--data-dir", data.string()}, log))
            << ReadText(log);
        auto shot = ReadPng(file);
        if (!shot || shot->width != 1280 || shot->height != 720) {
            ADD_FAILURE() << name << " is missing or not 1280x720: " << ReadText(log);
            return std::nullopt;
        }
        EXPECT_GT(DistinctColours(*shot), 20u) << name;
        return shot;
    };

    // The title, once the curtains are open and the login buttons shown.
    auto pic = shoot("title.png", "90");
    ASSERT_TRUE(pic.has_value());
    Rect guest = LayoutRectOf("Intro", "IntroCanvas/LoginPanel/ButtonPanel/BtnGuest", 1280, 720);
    for (auto [x, y] : {std::pair{guest.x + 6, guest.yMax() - 6}, std::pair{guest.xMax() - 6, guest.y + 6}}) {
        auto p = pic->At(x, y);
        EXPECT_TRUE(Blue(p)) << "the guest button at " << x << "," << y << ": " << p.r << "," << p.g << "," << p.b;
    }
    auto beside = pic->At(guest.x - 6, guest.center().y);
    EXPECT_FALSE(Blue(beside)) << "just left of the guest button";

    // A first headless start logs in as a guest; the next start, in the window, goes
    // straight to the lobby with the stored login.
    ASSERT_EQ(0, RunWithoutDisplay(KEEPFRONT_GAME_PATH, {"--headless", "--stages", "0", "--data-dir", data.string()}, log))
        << ReadText(log);
    pic = shoot("lobby.png", "300");
    ASSERT_TRUE(pic.has_value());
    // The play button: the new save's pending level-card offer, open over the home's upper
    // half, leaves it free.
    Rect play = LayoutRectOf("Lobby", "Canvas/Panels/PanelBasic/BtnPlay", 1280, 720);
    Rect tab = LayoutRectOf("Lobby", "Canvas/Tabs/TabSetting", 1280, 720);
    auto p = pic->At(play.x + 6, play.yMax() - 6);
    EXPECT_TRUE(Blue(p)) << "the play button: " << p.r << "," << p.g << "," << p.b;
    p = pic->At(tab.x + 6, tab.yMax() - 6);
    EXPECT_TRUE(Slate(p)) << "the settings tab: " << p.r << "," << p.g << "," << p.b;
    p = pic->At(tab.x - 4, tab.center().y);
    EXPECT_FALSE(Slate(p)) << "between two tabs: " << p.r << "," << p.g << "," << p.b;
}

// The lobby in the window at a busy moment, as the lobby fixture program sets it up.
std::optional<Picture> ShootLobby(World& world, const char* name, int width, int height,
                                  const std::vector<std::string>& setup, const char* frames = "60") {
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, width, height);
    fs::path file = world.dataDir() / name;
    fs::path log = world.dataDir() / "lobby.log";
    std::vector<std::string> args{"--screenshot", file.string(), "--frames", frames, "--data-dir", data.string()};
    args.insert(args.end(), setup.begin(), setup.end());
    EXPECT_EQ(0, RunUnderXvfb(KEEPFRONT_LOBBY_FIXTURE_PATH, args, log)) << ReadText(log);
    auto shot = ReadPng(file);
    if (!shot || shot->width != width || shot->height != height) {
        ADD_FAILURE() << name << " is missing or not " << width << "x" << height << ": " << ReadText(log);
        return std::nullopt;
    }
    return shot;
}

// The same lobby headless in this process, at the window's size, with `act` played on it.
World& HeadlessLobby(World& world, int width, int height, const std::function<void()>& act) {
    GameData::EnsureLoaded();
    GameScenes::Register();
    world.Load("Lobby");
    world.RunFor(0.5f);
    act();
    Screen::width = width;
    Screen::height = height;
    world.Step();
    return world;
}

bool White(const Picture::Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; }

// The bounds of the ink that `is` picks out in `area` of the picture, or none.
template <class Is>
std::optional<Rect> InkWhere(const Picture& pic, const Rect& area, Is is) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    int count = 0;
    for (float y = std::floor(area.y); y < area.yMax(); y += 1.0f) {
        for (float x = std::floor(area.x); x < area.xMax(); x += 1.0f) {
            if (!is(pic.At(x, y))) continue;
            ++count;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    }
    if (count < 20) return std::nullopt;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Where the offer's faces and their parts are laid out, left to right.
struct FaceLayout {
    Rect face, picture, name, level, desc;
};

// A level-card offer of three held cards: the faces stand side by side in the window, each
// framed in the colour of its level, with its picture and its name, level and description
// inked on its light inside, where the layout puts them.
TEST(WindowScreenshot, ALevelCardOfferShowsItsFacesSideBySideWithPictureNameLevelAndText) {
    SKIP_WITHOUT_XVFB();
    const std::string cards = window_fixture::kOfferCards[0] + "|" + window_fixture::kOfferCards[1] + "|" +
                              window_fixture::kOfferCards[2];
    for (ScreenSize size : {ScreenSize{1920, 1080}, ScreenSize{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        World shotWorld;
        auto pic = ShootLobby(shotWorld, "offer.png", size.width, size.height, {"--offer", cards}, "240");
        ASSERT_TRUE(pic.has_value());

        std::vector<FaceLayout> faces;
        std::vector<engine::Color> frames;
        World world;
        HeadlessLobby(world, size.width, size.height, [&world] {
            ASSERT_TRUE(world.RunUntil([] { return window_fixture::ShowLevelCardOffer(window_fixture::kOfferCards); }));
            world.Step();  // the old faces go, the new ones are laid out
        });
        engine::Transform* holder = CardManager::instance->cardHolder.get();
        ASSERT_EQ(holder->childCount(), 3);
        for (int i = 0; i < holder->childCount(); ++i) {
            const CardSlot* slot = holder->GetChild(i)->gameObject()->GetComponent<CardSlot>();
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->stringKey, window_fixture::kOfferCards[static_cast<size_t>(i)]);
            auto rectOf = [](const auto& part) { return RectTransform::ScreenRectOf(part->gameObject()).value(); };
            faces.push_back({RectTransform::ScreenRectOf(slot->gameObject()).value(), rectOf(slot->cardImage),
                             rectOf(slot->cardName), rectOf(slot->cardLv), rectOf(slot->cardDesc)});
            frames.push_back(slot->bg->color);
            EXPECT_EQ(slot->cardLv->text, "Lv. " + std::to_string(i + 1));
        }
        Screen::width = 1920;
        Screen::height = 1080;

        const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        auto ink = [](const Picture::Pixel& p) { return p.r < 70 && p.g < 70 && p.b < 80; };
        for (size_t i = 0; i < faces.size(); ++i) {
            SCOPED_TRACE("face " + std::to_string(i));
            const FaceLayout& f = faces[i];
            EXPECT_TRUE(screen.Contains(f.face.min()) && screen.Contains(f.face.max() - Vector2(1, 1)));
            if (i > 0) {
                EXPECT_GT(f.face.xMin(), faces[i - 1].face.xMax()) << "the faces stand apart, left to right";
                EXPECT_FLOAT_EQ(f.face.center().y, faces[i - 1].face.center().y) << "in one row";
            }
            // The frame, just inside the face's edge, in its level's colour.
            const auto edge = pic->At(f.face.x + 3, f.face.center().y);
            const engine::Color c = frames[i];
            EXPECT_NEAR(edge.r, c.r * 255, 40) << "frame red";
            EXPECT_NEAR(edge.g, c.g * 255, 40) << "frame green";
            EXPECT_NEAR(edge.b, c.b * 255, 40) << "frame blue";
            // The picture: the card's own, not the face's dark inside.
            const auto centre = pic->At(f.picture.center().x, f.picture.center().y);
            const auto inside = pic->At(f.face.x + 14, f.face.yMax() - 14);
            EXPECT_GT(std::abs(centre.r - inside.r) + std::abs(centre.g - inside.g) + std::abs(centre.b - inside.b), 60)
                << "the picture at " << centre.r << "," << centre.g << "," << centre.b;
            EXPECT_TRUE(InkWhere(*pic, f.name, ink).has_value()) << "the name";
            EXPECT_TRUE(InkWhere(*pic, f.level, ink).has_value()) << "the level";
            EXPECT_TRUE(InkWhere(*pic, f.desc, ink).has_value()) << "the description";
        }
    }
}

TEST(WindowScreenshot, ThreeToastsShownTogetherStandApartAndLegible) {
    SKIP_WITHOUT_XVFB();
    const std::vector<std::string> texts{"Gem +5", "Ruby +3", "Level card +1"};
    for (ScreenSize size : {ScreenSize{1920, 1080}, ScreenSize{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        World world;
        auto pic = ShootLobby(world, "toasts.png", size.width, size.height, {"--toasts", "Gem +5|Ruby +3|Level card +1"});
        ASSERT_TRUE(pic.has_value());
        // Where the toast strips lie, top to bottom.
        std::vector<Rect> strips;
        HeadlessLobby(world, size.width, size.height, [&] {
            for (const auto& t : texts) UIMessage::DisplayMessage(t, nullptr, false);
            world.RunFor(0.6f);  // past the pop
        });
        for (const auto& slot : UIMessage::instance->msgList) {
            if (slot.rootObj->activeInHierarchy()) strips.push_back(RectTransform::ScreenRectOf(slot.rootObj.get()).value());
        }
        Screen::width = 1920;
        Screen::height = 1080;
        ASSERT_EQ(3u, strips.size());
        std::sort(strips.begin(), strips.end(), [](const Rect& a, const Rect& b) { return a.y > b.y; });
        for (size_t i = 0; i < strips.size(); ++i) {
            SCOPED_TRACE(texts[i]);
            if (i > 0) {
                EXPECT_GE(strips[i - 1].yMin(), strips[i].yMax() + 4.0f) << "the strips touch";
            }
            // Its words in white over the dark strip, inside the strip and nowhere near its neighbours.
            auto ink = InkWhere(*pic, strips[i], White);
            ASSERT_TRUE(ink.has_value()) << "no text drawn on the strip";
            EXPECT_GT(ink->yMin(), strips[i].yMin() + 2.0f);
            EXPECT_LT(ink->yMax(), strips[i].yMax() - 2.0f);
            EXPECT_GT(ink->height, 0.3f * strips[i].height) << "too small to read";
            auto back = pic->At(strips[i].x + 4, strips[i].center().y);
            EXPECT_LT(back.r + back.g + back.b, 120) << "the strip is not dark: " << back.r << "," << back.g << "," << back.b;
        }
    }
}

TEST(WindowScreenshot, ALongNameOfWideLettersStaysInsideTheHudCardAndTheSettingsField) {
    SKIP_WITHOUT_XVFB();
    const std::string name(16, 'W');  // the longest name the settings field takes
    for (ScreenSize size : {ScreenSize{1920, 1080}, ScreenSize{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        World world;
        // Typing into the full field focuses it: its caret shows at the end of the name.
        auto pic = ShootLobby(world, "name.png", size.width, size.height,
                              {"--name", name, "--settings", "--type", "W"});
        ASSERT_TRUE(pic.has_value());
        HeadlessLobby(world, size.width, size.height, [&] {
            if (auto* ctr = dynamic_cast<PanelController*>(CtrBase::instance.get())) {
                ctr->Click_Panel(PanelController::PanelSetting);
            }
            world.RunFor(1.0f);  // the panel has slid in
        });
        auto rectOf = [](const char* path) {
            GameObject* go = GameObject::Find(path);
            return go ? RectTransform::ScreenRectOf(go).value_or(Rect{}) : Rect{};
        };
        const Rect hudName = rectOf("Canvas/HUD/PlayerInfo/Name");
        const Rect card = rectOf("Canvas/HUD/PlayerInfo");
        const Rect field = rectOf("Canvas/Panels/PanelSetting/NameField");
        Screen::width = 1920;
        Screen::height = 1080;
        ASSERT_GT(hudName.width, 0.0f);
        ASSERT_GT(field.width, 0.0f);

        // On the HUD card: white letters inside the name's rectangle, none beside it on the
        // card's edge or over the currency bar.
        auto ink = InkWhere(*pic, card, White);
        ASSERT_TRUE(ink.has_value()) << "no name drawn on the card";
        auto nameInk = InkWhere(*pic, hudName, White);
        ASSERT_TRUE(nameInk.has_value());
        EXPECT_GT(nameInk->height, 0.25f * hudName.height) << "too small to read";
        const Rect beside(hudName.xMax() + 1, hudName.y, 0.06f * static_cast<float>(size.width), hudName.height);
        EXPECT_FALSE(InkWhere(*pic, beside, White).has_value()) << "the name runs past its label";

        // In the settings field: dark letters and the caret clear of the field's edges.
        auto dark = [](const Picture::Pixel& p) { return p.r + p.g + p.b < 250; };
        const Rect inside(field.x + 2, field.y + 2, field.width - 4, field.height - 4);
        auto typed = InkWhere(*pic, inside, dark);
        ASSERT_TRUE(typed.has_value()) << "no name drawn in the field";
        EXPECT_GT(typed->xMin(), inside.xMin() + 1.0f) << "the name reaches the field's left edge";
        EXPECT_LT(typed->xMax(), inside.xMax() - 1.0f) << "the name reaches the field's right edge";
        EXPECT_GT(typed->height, 0.25f * field.height) << "too small to read";
    }
}

TEST(WindowScreenshot, TheWindowDrawsTheSceneWhereTheLayoutPutsIt) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, 960, 540);
    fs::path shot = world.dataDir() / "fixture.png";
    fs::path log = world.dataDir() / "fixture.log";
    int code = RunUnderXvfb(KEEPFRONT_WINDOW_FIXTURE_PATH,
                            {"--screenshot", shot.string(), "--frames", "3", "--data-dir", data.string()}, log);
    ASSERT_EQ(0, code) << ReadText(log);
    auto pic = ReadPng(shot);
    ASSERT_TRUE(pic.has_value()) << ReadText(log);
    ASSERT_EQ(960, pic->width);
    ASSERT_EQ(540, pic->height);
    EXPECT_GT(DistinctColours(*pic), 20u) << "not one flat colour";

    // The same scene, headless, says where each thing belongs.
    Screen::width = 960;
    Screen::height = 540;
    WindowFixtureScene scene = WindowFixtureScene::Build();
    world.Step();
    auto rectOf = [](const Component* c) { return RectTransform::ScreenRectOf(c->gameObject()).value(); };

    Rect button = rectOf(scene.redButton);
    auto p = pic->At(button.x + 6, button.yMax() - 6);
    EXPECT_TRUE(p.r > 240 && p.g < 20 && p.b < 20) << p.r << "," << p.g << "," << p.b;
    p = pic->At(button.x - 6, button.yMax() + 6);
    EXPECT_LT(p.r, 100) << "just outside the button's corner";
    // Its label: white text with one word in yellow, inside the button.
    int white = 0;
    int yellow = 0;
    for (float y = button.y; y < button.yMax(); y += 1.0f) {
        for (float x = button.x; x < button.xMax(); x += 1.0f) {
            auto q = pic->At(x, y);
            if (q.r > 230 && q.g > 230 && q.b > 230) ++white;
            if (q.r > 230 && q.g > 230 && q.b < 60) ++yellow;
        }
    }
    EXPECT_GT(white, 30);
    EXPECT_GT(yellow, 30);

    // Half-faded blue over the dark background.
    Rect panel = rectOf(scene.bluePanel);
    p = pic->At(panel.center().x, panel.center().y);
    EXPECT_TRUE(p.b > 110 && p.b < 160 && p.r < 40 && p.g < 40) << p.r << "," << p.g << "," << p.b;

    // A quarter of the bar filled from the left.
    Rect bar = rectOf(scene.greenFill);
    p = pic->At(bar.x + bar.width * 0.1f, bar.center().y);
    EXPECT_TRUE(p.g > 240 && p.r < 20) << p.r << "," << p.g << "," << p.b;
    p = pic->At(bar.x + bar.width * 0.6f, bar.center().y);
    EXPECT_LT(p.g, 100);

    // A missing sprite: its colour, with its name written inside.
    Rect missing = rectOf(scene.placeholder);
    p = pic->At(missing.x + 4, missing.y + 4);
    EXPECT_NEAR(204, p.r, 3);
    EXPECT_NEAR(128, p.g, 3);
    EXPECT_NEAR(230, p.b, 3);
    int ink = 0;
    for (float x = missing.x; x < missing.xMax(); x += 1.0f) {
        for (float y = missing.center().y - 8; y < missing.center().y + 8; y += 1.0f) {
            if (pic->At(x, y).r < 150) ++ink;
        }
    }
    EXPECT_GT(ink, 20);

    // The blue unit on the battlefield, where the main camera sees it.
    Vector3 unit = Camera::main()->WorldToScreenPoint({10.0f, 1.0f, 5.0f});
    p = pic->At(unit.x, unit.y);
    EXPECT_TRUE(p.b > 200 && p.r < 100) << p.r << "," << p.g << "," << p.b;
    Screen::width = 1920;
    Screen::height = 1080;
}

// A "fontPath" that names a file the font system cannot read falls back to the default
// font rather than leaving every label blank.
TEST(WindowScreenshot, AnUnreadableFontSettingFallsBackToTheDefaultFont) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    fs::create_directories(data);
    fs::path font = data / "broken.ttf";
    std::ofstream(font) << "not a font at all";
    std::ofstream(data / "settings.json") << "{\"windowWidth\": 960, \"windowHeight\": 540, \"fontPath\": \""
                                          << font.string() << "\"}";
    fs::path shot = world.dataDir() / "font.png";
    fs::path log = world.dataDir() / "font.log";
    ASSERT_EQ(0, RunUnderXvfb(KEEPFRONT_WINDOW_FIXTURE_PATH,
                              {"--screenshot", shot.string(), "--frames", "3", "--data-dir", data.string()}, log))
        << ReadText(log);
    EXPECT_NE(std::string::npos, ReadText(log).find("broken.ttf")) << "the bad setting is logged: " << ReadText(log);
    auto pic = ReadPng(shot);
    ASSERT_TRUE(pic.has_value()) << ReadText(log);

    Screen::width = 960;
    Screen::height = 540;
    WindowFixtureScene scene = WindowFixtureScene::Build();
    Rect button = RectTransform::ScreenRectOf(scene.redButton->gameObject()).value();
    Screen::width = 1920;
    Screen::height = 1080;
    int white = 0;
    for (float y = button.y; y < button.yMax(); y += 1.0f) {
        for (float x = button.x; x < button.xMax(); x += 1.0f) {
            auto q = pic->At(x, y);
            if (q.r > 230 && q.g > 230 && q.b > 230) ++white;
        }
    }
    EXPECT_GT(white, 30) << "the button's label is drawn";
}

TEST(WindowInput, ClicksKeysTypingAndClosingReachTheGame) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, 960, 540);
    // Where the red button is drawn, in window pixels from the top left.
    Screen::width = 960;
    Screen::height = 540;
    WindowFixtureScene scene = WindowFixtureScene::Build();
    Rect button = RectTransform::ScreenRectOf(scene.redButton->gameObject()).value();
    Screen::width = 1920;
    Screen::height = 1080;
    auto px = [](float v) { return std::to_string(static_cast<int>(v)); };
    std::string x = px(button.center().x);
    std::string y = px(540.0f - button.center().y);
    // Mirrored top to bottom, the same point misses.
    std::string missY = px(button.center().y);

    fs::path log = world.dataDir() / "input.log";
    int code = RunUnderXvfb(KEEPFRONT_WINDOW_FIXTURE_PATH,
                            {"--frames", "120", "--data-dir", data.string(), "--click", x, missY, "--click", x, y,
                             "--escape", "--type", "h\xc3\xa9llo", "--close"},
                            log);
    ASSERT_EQ(0, code) << ReadText(log);
    std::string out = ReadText(log);
    size_t first = out.find("clicked RedButton");
    EXPECT_NE(std::string::npos, first) << out;
    EXPECT_EQ(std::string::npos, out.find("clicked RedButton", first + 1)) << "one click only: " << out;
    EXPECT_NE(std::string::npos, out.find("escape")) << out;
    EXPECT_NE(std::string::npos, out.find("typed h\xc3\xa9llo")) << out;
    EXPECT_NE(std::string::npos, out.find("quit")) << "closing runs the quit hooks: " << out;
}

TEST(WindowScreenshot, AResizedWindowLaysTheUiOutAfresh) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, 960, 540);
    fs::path shot = world.dataDir() / "resized.png";
    fs::path log = world.dataDir() / "resized.log";
    ASSERT_EQ(0, RunUnderXvfb(KEEPFRONT_WINDOW_FIXTURE_PATH, {"--screenshot", shot.string(), "--frames", "20",
                                                              "--data-dir", data.string(), "--resize", "640", "480"},
                              log))
        << ReadText(log);
    auto pic = ReadPng(shot);
    ASSERT_TRUE(pic.has_value()) << ReadText(log);
    ASSERT_EQ(640, pic->width);
    ASSERT_EQ(480, pic->height);
    // The canvas scales to the new width: the button is where the layout says at 640 x 480.
    Screen::width = 640;
    Screen::height = 480;
    WindowFixtureScene scene = WindowFixtureScene::Build();
    Rect button = RectTransform::ScreenRectOf(scene.redButton->gameObject()).value();
    Rect bar = RectTransform::ScreenRectOf(scene.greenFill->gameObject()).value();
    Screen::width = 1920;
    Screen::height = 1080;
    auto p = pic->At(button.x + 4, button.yMax() - 4);
    EXPECT_TRUE(p.r > 240 && p.g < 20 && p.b < 20) << p.r << "," << p.g << "," << p.b;
    p = pic->At(bar.x + bar.width * 0.1f, bar.center().y);
    EXPECT_TRUE(p.g > 240 && p.r < 20) << p.r << "," << p.g << "," << p.b;
}

TEST(WindowScreenshot, AWindowClosedBeforeTheShotIsAFailure) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, 320, 200);
    fs::path shot = world.dataDir() / "never.png";
    fs::path log = world.dataDir() / "closed.log";
    EXPECT_EQ(1, RunUnderXvfb(KEEPFRONT_WINDOW_FIXTURE_PATH,
                              {"--screenshot", shot.string(), "--frames", "30", "--data-dir", data.string(), "--close"},
                              log))
        << ReadText(log);
    EXPECT_FALSE(fs::exists(shot));
}

TEST(WindowScreenshot, WithoutADisplayTheGameRunsHeadless) {
    World world;
    fs::path data = world.dataDir() / "player";
    fs::create_directories(data);
    fs::path log = world.dataDir() / "headless.log";
    ASSERT_EQ(0, RunWithoutDisplay(KEEPFRONT_GAME_PATH, {"--frames", "3", "--stages", "0", "--data-dir", data.string()}, log))
        << ReadText(log);
    EXPECT_NE(std::string::npos, ReadText(log).find("Version.")) << ReadText(log);
    EXPECT_EQ(std::string::npos, ReadText(log).find("Window:")) << ReadText(log);

    // Asking for the window with nothing to show it on falls back to headless play.
    ASSERT_EQ(0, RunWithoutDisplay(KEEPFRONT_GAME_PATH, {"--window", "--frames", "3", "--stages", "0", "--data-dir", data.string()},
                                   log))
        << ReadText(log);
    EXPECT_NE(std::string::npos, ReadText(log).find("running headless")) << ReadText(log);

    // Forced headless, a screenshot is declined with a warning and the game runs on.
    fs::path shot = world.dataDir() / "shot.png";
    EXPECT_EQ(0, RunWithoutDisplay(KEEPFRONT_GAME_PATH, {"--headless", "--screenshot", shot.string(), "--frames",
                                                         "3", "--stages", "0", "--data-dir", data.string()}, log));
    EXPECT_NE(std::string::npos, ReadText(log).find("needs the window"));
    EXPECT_FALSE(fs::exists(shot));

    // A screenshot without a file name is a bad command line, not a run that went well.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--frames", "3", "--screenshot"},
                                                 std::vector<std::string>{"--screenshot", "", "--frames", "3"}}) {
        std::vector<std::string> full = args;
        full.insert(full.end(), {"--data-dir", data.string()});
        EXPECT_EQ(2, RunWithoutDisplay(KEEPFRONT_GAME_PATH, full, log)) << ReadText(log);
        EXPECT_NE(std::string::npos, ReadText(log).find("--screenshot needs a file name")) << ReadText(log);
    }
}

TEST(WindowScreenshot, AScreenshotWithoutADisplayIsTakenOffScreenOrReportedAsFailed) {
    World world;
    fs::path data = world.dataDir() / "player";
    WriteWindowSize(data, 640, 360);
    fs::path shot = world.dataDir() / "offscreen.png";
    fs::path log = world.dataDir() / "offscreen.log";
    int code = RunWithoutDisplay(KEEPFRONT_GAME_PATH, {"--screenshot", shot.string(), "--frames", "3", "--data-dir",
                                                       data.string()}, log, /*leakCheck=*/false);
    // Whether the system can draw off screen depends on its graphics libraries; what
    // must hold is that success means a picture and no picture means a failure.
    if (code == 0) {
        auto pic = ReadPng(shot);
        ASSERT_TRUE(pic.has_value()) << ReadText(log);
        EXPECT_EQ(640, pic->width);
        EXPECT_EQ(360, pic->height);
    } else {
        EXPECT_EQ(1, code) << ReadText(log);
        EXPECT_FALSE(fs::exists(shot));
    }
}

// The battle screen over the board of a returning player's army, the hero dragged three
// cells forward: the placement markers of the free cells across the middle (they show while
// a squad is dragged), the castle's stone on the left, the hero's gold body still on its
// cell and its see-through copy, the ground's green tinted by the copy's pale blue.
TEST(WindowScreenshot, TheBattleScreenShowsTheBoardTheCastleAndTheArmy) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    fs::create_directories(data);
    std::ofstream(data / "save.json")
        << R"({"es_isFirstOpen": {"type": "bool", "value": false},)"
        << R"( "esJsonList_HeroSaveList": {"type": "string", "value": "[{\"unitStringKey\":\"NormalHuman1\",)"
        << R"(\"lv\":1,\"enhanceGrade\":1,\"isGenerated\":true,\"rocateIdx\":7}]"}})";
    auto pic = ShootLobby(world, "board.png", 1280, 720, {"--board", "--drag"});
    ASSERT_TRUE(pic.has_value());
    auto count = [&](float x0, float x1, auto is) {
        int n = 0;
        for (float y = 150; y < 600; y += 2) {
            for (float x = x0; x < x1; x += 2) n += is(pic->At(x, y)) ? 1 : 0;
        }
        return n;
    };
    auto marker = [](const Picture::Pixel& p) { return p.g > 150 && p.r < 130 && p.b < 160; };
    auto stone = [](const Picture::Pixel& p) { return std::abs(p.r - p.g) < 16 && p.r > 90 && p.r < 200 && p.b < p.r; };
    auto gold = [](const Picture::Pixel& p) { return p.r > 200 && p.g > 150 && p.b < 110; };
    EXPECT_GT(count(300, 1000, marker), 5000) << "the placement markers";
    EXPECT_GT(count(0, 300, stone), 1500) << "the castle";
    EXPECT_GT(count(0, 1280, gold), 20) << "the hero's body";
    // The copy's pale blue at under half strength over the hero's gold and the green ground.
    auto seeThrough = [](const Picture::Pixel& p) { return p.b > p.r + 20 && p.b > 120 && p.g > 120 && p.r > 90; };
    EXPECT_GT(count(0, 1280, seeThrough), 20) << "the dragged hero's see-through copy";
}

// Fifteen seconds into the first stage with the levelled army of the hit scripts' save: every
// shown unit bar stands on its unit's head, and the picture shows the bars there in their
// side's colour (player green, enemy red) over the units rather than across them.
TEST(WindowScreenshot, TheBattleShowsEachUnitsHpBarAboveItsHead) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    fs::create_directories(data);
    const fs::path seed = Application::dataPath().parent_path() / "tests" / "scripts" / "battle-hits.data";
    for (const auto& file : fs::directory_iterator(seed)) fs::copy(file.path(), data / file.path().filename());
    const fs::path bars = world.dataDir() / "bars.txt";
    auto pic = ShootLobby(world, "battle.png", 1280, 720, {"--battle", "--frames", "900", "--bars", bars.string()});
    ASSERT_TRUE(pic.has_value());

    struct Bar {
        std::string side;
        float x0, y0, x1, y1, headX, headY, centerY;
    };
    std::vector<Bar> shown;
    std::ifstream in(bars);
    for (std::string word; in >> word;) {
        Bar b;
        in >> b.side >> b.x0 >> b.y0 >> b.x1 >> b.y1 >> b.headX >> b.headY >> b.centerY;
        shown.push_back(b);
    }
    int players = 0;
    int enemies = 0;
    int drawn = 0;
    for (const Bar& b : shown) {
        SCOPED_TRACE(b.side + " bar at " + std::to_string(b.headX) + ", " + std::to_string(b.headY));
        (b.side == "player" ? players : enemies) += 1;
        EXPECT_NEAR(b.headX, (b.x0 + b.x1) / 2.0f, 1.0f) << "centred over the unit";
        EXPECT_GE(b.y0, b.headY) << "above the head";
        EXPECT_LT(b.y0 - b.headY, 20.0f) << "and close to it";
        EXPECT_LT(b.centerY, b.headY);
        // The bar's filled part in its side's colour, at its place in the picture.
        auto mine = [&](const Picture::Pixel& p) {
            // UiPalette's kExp and kHp: close to the placement markers' green and the bodies' red.
            const Picture::Pixel want = b.side == "player" ? Picture::Pixel{92, 204, 97} : Picture::Pixel{219, 56, 56};
            return std::abs(p.r - want.r) < 6 && std::abs(p.g - want.g) < 6 && std::abs(p.b - want.b) < 6;
        };
        int n = 0;
        for (float y = b.y0 + 1; y < b.y1 - 1; y += 1) {
            for (float x = b.x0 + 1; x < b.x1 - 1; x += 1) n += mine(pic->At(x, y)) ? 1 : 0;
        }
        drawn += n > 20 ? 1 : 0;
    }
    EXPECT_GE(players, 3);
    EXPECT_GE(enemies, 3);
    // A bar may lie under a floating number or a nearer unit's bar; most are in plain view.
    EXPECT_GE(drawn * 4, static_cast<int>(shown.size()) * 3) << drawn << " of " << shown.size() << " bars drawn";
}

// A battle with three heroes whose skills the deployment equips (an account level with
// three active slots): the three skill buttons stand along the bottom above the tab row,
// each showing its card's picture, the tapped one dimmed while it cools down; the held
// passive cards' pictures stand in a row above them.
TEST(WindowScreenshot, TheSkillButtonsShowTheirSkillsOneCoolingDownUnderThePassiveIcons) {
    SKIP_WITHOUT_XVFB();
    World world;
    fs::path data = world.dataDir() / "player";
    fs::create_directories(data);
    std::string heroes;
    for (const auto& [key, cell] : {std::pair{"Priest", 7}, {"Paladin", 27}, {"Hunter", 47}}) {
        heroes += std::string(heroes.empty() ? "" : ",") + R"({\"unitStringKey\":\")" + key +
                  R"(\",\"lv\":10,\"enhanceGrade\":5,\"isGenerated\":true,\"rocateIdx\":)" + std::to_string(cell) + "}";
    }
    std::ofstream(data / "save.json") << R"({"es_isFirstOpen": {"type": "bool", "value": false},)"
                                      << R"( "es_userLv": {"type": "int", "value": 12},)"
                                      << R"( "esJsonList_HeroSaveList": {"type": "string", "value": "[)" << heroes
                                      << R"(]"}})";
    // Some seconds in: well inside the tapped skill's cooldown of 17 s, on a slow machine too.
    auto pic = ShootLobby(world, "skills.png", 1280, 720, {"--battle", "--tap-skill", "1"}, "400");
    ASSERT_TRUE(pic.has_value());
    // The stand-in picture of a hero's card, plain and under the cooling button's dim tint.
    auto plain = [](const Picture::Pixel& p) { return p.b > 160 && p.g > 140 && p.r > 80 && p.r < 130; };
    auto dimmed = [](const Picture::Pixel& p) {
        return p.b > 75 && p.b < 115 && p.g > 55 && p.g < 95 && p.r < 65 && p.g > p.r + 18;
    };
    // The runs of columns, 20 or more wide, in a band of rows (pixels from the bottom)
    // where `is` inks at least a third of the band: the pictures standing side by side,
    // left to right (the frames' thin edges left out).
    auto runs = [&](float y0, float y1, auto is) {
        std::vector<std::pair<float, float>> found;
        bool in = false;
        for (float x = 0; x < 1280; x += 1) {
            int n = 0;
            for (float y = y0; y < y1; y += 1) n += is(pic->At(x, y)) ? 1 : 0;
            const bool inked = n * 3 >= static_cast<int>(y1 - y0);
            if (inked && !in) found.emplace_back(x, x);
            if (inked) found.back().second = x;
            in = inked;
            if (!inked && !found.empty() && found.back().second - found.back().first < 20) found.pop_back();
        }
        return found;
    };
    // At 1280 x 720 the buttons' pictures stand 110 to 170 pixels up, the passive icons
    // about 200.
    const auto ready = runs(115, 165, plain);
    const auto cooling = runs(115, 165, dimmed);
    ASSERT_EQ(ready.size(), 2u) << "two ready skills";
    ASSERT_EQ(cooling.size(), 1u) << "the tapped skill cools down";
    EXPECT_LT(ready[0].second, cooling[0].first) << "the tapped one is the middle button";
    EXPECT_GT(ready[1].first, cooling[0].second);
    for (const auto& [x0, x1] : ready) EXPECT_GT(x1 - x0, 50.0f) << "a button's picture";
    const auto passives = runs(200, 214, plain);
    EXPECT_GE(passives.size(), 1u) << "the passive icon row";
    for (const auto& [x0, x1] : passives) {
        EXPECT_GT(x0, cooling[0].first - 200.0f) << "over the buttons";
        EXPECT_LT(x1, cooling[0].second + 200.0f);
    }
}

}  // namespace engine::testing
