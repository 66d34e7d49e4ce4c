#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// What the window is opened with. Sizes of 0 come from the settings ("windowWidth",
// "windowHeight"); the font is the "fontPath" setting.
struct WindowOptions {
    std::string title;
    int width = 0;
    int height = 0;
    // With `frames` > 0 the game runs that many frames and quits; with a screenshot
    // path it then writes the last frame there as a PNG (60 frames when `frames` is not
    // set). Such runs step a fixed 1/60 s
    // per frame without waiting, so the picture does not depend on the machine's speed.
    int frames = 0;
    std::filesystem::path screenshot;
};

// The game in a desktop window (SDL2): each frame it feeds the mouse, keys and typed
// text to Input, steps the frame loop, and in the loop's render phase draws the world
// through the main camera and the UI on top, then shows the frame. The window runs at
// 60 frames a second in real time; resizing it resizes the Screen (and so the canvases);
// closing it (or Ctrl+C) quits through Application::Quit, so quit hooks and saves run;
// minimising it pauses the game and restoring resumes it; gaining and losing the focus
// are sent to the behaviours (Loop::SendApplicationFocus).
class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // True when a display is there to open a window on (DISPLAY or WAYLAND_DISPLAY set).
    static bool DisplayPresent();

    // Opens the window; false (with a log line) when it cannot be made. Without a display
    // only a screenshot run opens, drawing off screen (where the system can).
    bool Open(const WindowOptions& options);
    // Runs frames until the game has quit. Returns the process exit code: 0, or 1 when a
    // requested screenshot could not be written.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
