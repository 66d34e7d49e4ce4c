/*
 * Puts the game in an SDL window and drives its frame loop. Open brings up SDL, the font system,
 * the window, the renderer and the painter in that order, then registers a render callback with
 * Loop. Run repeats one cycle: PumpEvents turns queued SDL events into Input and Application
 * calls, Loop::Step advances the game, and the render phase inside that step calls Impl::Render.
 * Screen's size is shared state: it is set from the renderer's output and read when the pointer is
 * converted and when a frame is drawn. Open must succeed before Run can do anything.
 */
#include "engine/render/window/GameWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>
#ifdef ENGINE_WINDOW_HAS_SDL_IMAGE
#include <SDL_image.h>
#endif

#include <cstdlib>
#include <exception>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Loop.h"
#include "engine/io/Application.h"
#include "engine/io/SettingsFile.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/WorldDrawList.h"
#include "engine/render/window/SdlKeyMap.h"
#include "engine/render/window/SdlPainter.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

// Also the fallback when the "fontPath" setting names a missing or unreadable file.
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
// Side refuses window sides above this.
constexpr int kMaxSide = 16384;
// Serves both as the fixed time step of counted runs and as the spacing of deadlines in real-time
// runs.
constexpr double kFramePeriod = 1.0 / 60.0;
const Color kBackground(0.11f, 0.12f, 0.15f, 1.0f);

// A variable that is set but empty counts as not set.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// A positive request wins over the setting, and only the winner is checked. With a request of 0
// and a setting of 20000, the result is a warning and the fallback; a request of 20000 also gives
// the fallback, without trying the setting.
int Side(int requested, int fromSettings, int fallback, const char* what) {
    int v = requested > 0 ? requested : fromSettings;
    if (v <= 0 || v > kMaxSide) {
        Debug::LogWarning(fmt::format("Window: a {} of {} cannot be used; using {}", what, v, fallback));
        return fallback;
    }
    return v;
}

}  // namespace

// Holds all that has to be released, plus the input state gathered between frames. The render
// callback keeps a raw pointer to this object, so it must stay at one address for as long as the
// callback is registered.
struct GameWindow::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    bool sdlStarted = false;
    bool ttfStarted = false;
    bool imageStarted = false;
    // Loop's id for the render callback; -1 while none is registered.
    int renderSystem = -1;

    // Set by Run just before the step whose picture is wanted; Render clears it when it reads the
    // pixels.
    bool capture = false;
    // RGB bytes of the captured frame. They stay empty if rendering threw or the read failed,
    // which Run takes as a failed screenshot.
    std::vector<uint8_t> captured;
    int capturedWidth = 0;
    int capturedHeight = 0;

    // The pointer as the window last reported it, in engine screen pixels.
    Vector2 pointer{};
    bool leftHeld = false;
    // True while `pointer` holds a move that Input has not been told about.
    bool motionPending = false;

    // Also runs after an Open that failed halfway, so each step checks that its part was really
    // started. The callback goes first because it points at this object, and the painter goes
    // before the renderer because its destructor destroys textures made with that renderer.
    ~Impl() {
        if (renderSystem >= 0) Loop::RemoveSystem(renderSystem);
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
#ifdef ENGINE_WINDOW_HAS_SDL_IMAGE
        if (imageStarted) IMG_Quit();
#endif
        if (ttfStarted) TTF_Quit();
        if (sdlStarted) SDL_Quit();
    }

    void UpdateScreenSize() {
        int w = 0;
        int h = 0;
        // A failed query or an empty output keeps the last good size, so Screen never gets a zero
        // side from here.
        if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
            Screen::width = w;
            Screen::height = h;
        }
    }

    // Window coordinates (from the top left, in window points) to engine screen pixels
    // (from the lower left, at pixel centres).
    Vector2 ToScreen(int x, int y) const {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // The window size and the renderer's output size can differ, so positions are scaled by
        // their ratio; a zero window side falls back to 1 to avoid dividing by zero.
        float sx = ww > 0 ? static_cast<float>(Screen::width) / ww : 1.0f;
        float sy = wh > 0 ? static_cast<float>(Screen::height) / wh : 1.0f;
        // The half moves the point to the middle of its pixel. At 1280x720 with equal sizes, the
        // top left point (0, 0) becomes (0.5, 719.5).
        return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(Screen::height) - (static_cast<float>(y) + 0.5f) * sy};
    }

    // Sends the held-back move, if there is one. Other input events call this first, so that Input
    // sees the pointer arrive before the key, text or button that followed it.
    void FlushMotion() {
        if (!motionPending) return;
        motionPending = false;
        Input::SimulatePointer(pointer, leftHeld);
    }

    void PumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    Application::Quit();
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
                        case SDL_WINDOWEVENT_MINIMIZED: Loop::SendApplicationPause(true); break;
                        case SDL_WINDOWEVENT_RESTORED:
                            // SDL also reports a restore when a maximised window returns to its
                            // normal size, so the resume is sent only if the game is paused.
                            if (Application::isPaused()) Loop::SendApplicationPause(false);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED: Loop::SendApplicationFocus(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST: Loop::SendApplicationFocus(false); break;
                        default: break;
                    }
                    break;
                case SDL_MOUSEMOTION:
                    // Many moves in one frame count as the last one.
                    pointer = ToScreen(e.motion.x, e.motion.y);
                    motionPending = true;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: {
                    bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    pointer = ToScreen(e.button.x, e.button.y);
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        leftHeld = down;
                        // The call below carries the position along with the button, so a waiting
                        // move is already covered by it.
                        motionPending = false;
                        Input::SimulatePointer(pointer, down);
                    } else {
                        FlushMotion();
                        if (e.button.button == SDL_BUTTON_RIGHT) Input::SimulateMouseButton(1, down);
                        if (e.button.button == SDL_BUTTON_MIDDLE) Input::SimulateMouseButton(2, down);
                    }
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    KeyCode key = SdlKeyMap::ToKeyCode(e.key.keysym.sym);
                    // Keys without an engine code are dropped here and do not force the waiting
                    // move out.
                    if (key == KeyCode::None) break;
                    FlushMotion();
                    if (e.type == SDL_KEYUP) {
                        Input::SimulateKeyUp(key);
                    } else if (!e.key.repeat || key == KeyCode::Backspace) {
                        // A held Backspace keeps deleting; other keys go down once.
                        Input::SimulateKeyDown(key);
                    }
                    break;
                }
                case SDL_TEXTINPUT:
                    FlushMotion();
                    // Typed characters arrive as UTF-8 apart from the key events, so one key press
                    // can lead to both SimulateKeyDown and SimulateText.
                    Input::SimulateText(e.text.text);
                    break;
                default:
                    break;
            }
        }
        // Moves with no later event behind them still have to reach Input before the frame is
        // stepped.
        FlushMotion();
    }

    // Called by Loop during Step, not by Run directly. An exception from building or drawing the
    // lists is logged and the frame is still presented, so one bad frame does not end the game.
    void Render() {
        if (!renderer || !painter) return;
        try {
            painter->BeginFrame(Screen::width, Screen::height, kBackground);
            painter->DrawWorld(WorldDrawList::Build());
            painter->DrawUI(UIDrawList::Build());
            painter->EndFrame();
            // The pixels are read before SDL_RenderPresent, since the back buffer's contents are
            // not defined after it.
            if (capture) {
                capture = false;
                captured = painter->ReadPixels(capturedWidth, capturedHeight);
            }
        } catch (const std::exception& ex) {
            Debug::LogException(ex, "window render");
        }
        SDL_RenderPresent(renderer);
    }
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
GameWindow::~GameWindow() = default;

bool GameWindow::DisplayPresent() { return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY"); }

bool GameWindow::Open(const WindowOptions& options) {
    Impl& w = *impl_;
    w.options = options;
    // Run takes the picture only in a counted run, so a screenshot without a frame count needs
    // one.
    if (!options.screenshot.empty() && options.frames <= 0) w.options.frames = 60;
    SettingsFile settings = SettingsFile::LoadGame();
    int width = Side(options.width, settings.GetInt("windowWidth", kDefaultWidth), kDefaultWidth, "window width");
    int height =
        Side(options.height, settings.GetInt("windowHeight", kDefaultHeight), kDefaultHeight, "window height");
    std::filesystem::path font = settings.GetString("fontPath", kDefaultFont);
    std::error_code ec;
    // The error_code overload reports a bad path as false instead of throwing.
    if (!std::filesystem::is_regular_file(font, ec)) {
        Debug::LogWarning(fmt::format("Window: no font at '{}'; trying '{}'", font.string(), kDefaultFont));
        font = kDefaultFont;
    }

    if (!DisplayPresent()) {
        // A screenshot can be drawn off screen; play needs a display.
        if (w.options.screenshot.empty()) {
            Debug::LogError("Window: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
            return false;
        }
        // The hint has to be set before SDL_Init, which is where the video driver is chosen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(fmt::format("Window: cannot start the video system: {}", SDL_GetError()));
        return false;
    }
    w.sdlStarted = true;
    if (TTF_Init() != 0) {
        Debug::LogError(fmt::format("Window: cannot start the font system: {}", TTF_GetError()));
        return false;
    }
    w.ttfStarted = true;
    if (font != kDefaultFont) {
        // A file that is there but is no font the system can read would leave every
        // label blank: try it once here, and use the default when it does not open.
        if (TTF_Font* probe = TTF_OpenFont(font.c_str(), 16)) {
            TTF_CloseFont(probe);
        } else {
            Debug::LogWarning(fmt::format("Window: '{}' is not a font that can be read ({}); using '{}'",
                                          font.string(), TTF_GetError(), kDefaultFont));
            font = kDefaultFont;
        }
    }
#ifdef ENGINE_WINDOW_HAS_SDL_IMAGE
    // IMG_Init returns the formats it could start. Missing PNG support does not stop the window
    // from opening.
    w.imageStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
#endif
    // SDL reads this hint when a texture is created, so it is set before the painter exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::string title = options.title.empty() ? Application::productName() : options.title;
    w.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!w.window) {
        Debug::LogError(fmt::format("Window: cannot open a {}x{} window: {}", width, height, SDL_GetError()));
        return false;
    }
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer, the software one is tried before giving up.
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) {
        Debug::LogError(fmt::format("Window: cannot draw in the window: {}", SDL_GetError()));
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w.renderer, &info);
    Debug::Log(fmt::format("Window: {}x{} on the '{}' video driver, drawn by '{}'", width, height,
                           SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?",
                           info.name ? info.name : "?"));
    w.painter = std::make_unique<SdlPainter>(w.renderer, font, Application::dataPath() / "sprites");
    // The output size may differ from the size asked for, so Screen is filled from the renderer
    // before the first frame.
    w.UpdateScreenSize();
    // SDL sends SDL_TEXTINPUT events only while text input is started.
    SDL_StartTextInput();
    Impl* impl = impl_.get();
    w.renderSystem = Loop::AddSystem(Loop::Phase::Render, [impl] { impl->Render(); });
    return true;
}

int GameWindow::Run() {
    Impl& w = *impl_;
    // The renderer is the last step of Open that can fail, so null means that Open failed or was
    // not called.
    if (!w.renderer) return 1;
    const bool counted = w.options.frames > 0;
    const bool wantShot = !w.options.screenshot.empty();
    int exitCode = 0;
    int frame = 0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double next = static_cast<double>(last) / frequency + kFramePeriod;
    // After the quit request the loop still needs a frame or two to carry it out.
    int framesAfterQuit = 0;

    while (!Loop::HasQuit()) {
        // Input goes in before the step, so the game reacts to it in the same frame.
        w.PumpEvents();
        float dt = static_cast<float>(kFramePeriod);
        if (!counted) {
            Uint64 now = SDL_GetPerformanceCounter();
            dt = static_cast<float>(static_cast<double>(now - last) / frequency);
            last = now;
        }
        // `frame` counts finished steps, so with 60 frames the capture is asked for when it is 59,
        // just before the last step.
        w.capture = counted && wantShot && frame == w.options.frames - 1;
        Loop::Step(dt);
        ++frame;
        if (counted && frame == w.options.frames) {
            if (wantShot) {
                if (w.captured.empty() ||
                    !PngWriter::Write(w.options.screenshot, w.capturedWidth, w.capturedHeight, 3, w.captured)) {
                    Debug::LogError(fmt::format("Window: no screenshot written to '{}'", w.options.screenshot.string()));
                    exitCode = 1;
                } else {
                    Debug::Log(fmt::format("Window: screenshot {}x{} written to '{}'", w.capturedWidth,
                                           w.capturedHeight, w.options.screenshot.string()));
                }
            }
            // This only requests the quit; the loop goes on until Loop::HasQuit reports it done.
            Application::Quit();
        }
        if (Application::quitRequested() && ++framesAfterQuit > 600) break;  // a quit that never completes
        if (counted) continue;
        // Real time: wait for this frame's turn to end; more than a frame behind, start afresh.
        double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000.0));
        // The deadline moves by a fixed step and not from the current time, so small oversleeps do
        // not add up. Without the reset below, a long stall would leave many past deadlines and
        // the loop would run without waiting until it had caught up.
        next += kFramePeriod;
        if (now > next) next = now + kFramePeriod;
    }
    if (wantShot && frame < w.options.frames) {
        // Closed before the picture was taken: that is no screenshot.
        Debug::LogError(fmt::format("Window: the game quit after {} frames; no screenshot written to '{}'", frame,
                                    w.options.screenshot.string()));
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace engine
