#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
struct ScriptLine;

// Plays a script against the live game, one command a line, each waiting as a player
// would. The frame loop advances only through the step function the driver is given
// (one frame per call), so the same driver works headless and under a window.
//
//   wait SECONDS                game time at the present time scale
//   wait-real SECONDS           real time
//   frames N
//   wait-for PATH [SECONDS]     until PATH is active in the hierarchy (real time, 30 s)
//   click PATH                  press and release at its centre, through the event system
//   drag FROM to TO [SECONDS]   FROM and TO are a PATH or screen pixels "X,Y"
//   (a PATH of a world object, one without a rectangle, stands for where the main camera
//   shows its position; behind the camera or off the screen fails the line)
//   key NAME                    down for one frame, up the next ("Back" is Escape)
//   type PATH TEXT              clicks the input field, replaces its text, presses Return
//   dump PATH                   the subtree as one line of JSON (see ScriptDump)
//   dump-prefs                  the stored preferences as JSON
//   expect PATH text|active|interactable VALUE   (text as a player reads it: ScriptDump::TextOf)
//   quit                        through the game's quit path (it saves)
//   kill                        ends the process at once, saving nothing
//
// PATH is described in ScriptPath. Commands act as a person would: a click on a covered
// or non-interactable button reaches whatever the event system finds (nothing fails), but
// an element that is missing or inactive cannot be clicked and fails the line. A file is
// checked whole before its first line runs (unknown command, wrong argument count, bad
// number, bad key, path or value), so a typo fails at once with its line number;
// standard input is checked line by line as it is read. The run stops at the first line
// that fails. After the game has quit, lines that need a frame fail; dumps still work.
class ScriptDriver {
public:
    struct Result {
        bool ok = true;
        bool killed = false;     // the run ended at `kill` (with a kill handler that returns)
        int line = 0;            // the failing line; 0 when no line was reached
        std::string source;      // the script's name as given
        std::string text;        // the failing line as written
        std::string reason;
        // "FILE:LINE: reason" and the line as written.
        std::string Describe() const;
    };

    using StepFunction = std::function<void()>;
    using Handler = std::function<void(const std::vector<std::string>& args)>;

    explicit ScriptDriver(StepFunction step);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // A command of the game's own, taking minArgs to maxArgs words; `usage` shows with a
    // wrong count ("dump-hero NAME"). The handler fails the line by throwing (a
    // ScriptError's message is the reason). A name already taken is refused
    // (std::invalid_argument).
    void AddCommand(std::string name, std::string usage, int minArgs, int maxArgs, Handler handler);
    // A command without arguments that prints what `dump` returns as one line of JSON.
    void AddDump(std::string name, std::function<nlohmann::json()> dump);
    bool HasCommand(std::string_view name) const;

    // Where dumps go (standard output unless set).
    void SetOutput(std::ostream& out);
    // What `kill` does; the default flushes the output and ends the process with status 0
    // without running anything else.
    void SetKillHandler(std::function<void()> kill);

    // Real seconds `wait-for` waits without its own timeout.
    float defaultWaitTimeout = 30.0f;
    // Real seconds a drag takes without its own duration.
    float defaultDragSeconds = 0.25f;
    // `wait` fails when the game clock stands still this long in real seconds.
    float stalledClockLimit = 30.0f;
    // Frames `quit` allows the quit path.
    int quitFrameLimit = 600;

    // A script file, or standard input for "-".
    Result RunFile(const std::string& path);
    // Lines from a stream: checked whole first when `checkFirst`, else each as it is read.
    Result Run(std::istream& in, std::string source, bool checkFirst = true);
    Result RunText(std::string_view text, std::string source = "script");

    // For commands: one frame; throws ScriptError once the game has quit or when the
    // frame clock stops.
    void Frame();
    // For commands: prints one line to the output and flushes it; throws ScriptError when
    // the output cannot take it (a closed or full standard output).
    void Print(std::string_view line);

private:
    struct Command {
        std::string usage;
        int minArgs = 0;
        int maxArgs = 0;
        Handler check;  // may be empty
        Handler run;
    };

    void AddBuiltin(std::string name, std::string usage, int minArgs, int maxArgs, Handler check, Handler run);
    void RegisterBuiltins();
    const Command& Check(const ScriptLine& line) const;
    // Runs one line; false (with `result` filled) when it failed or ended the run.
    bool Execute(const ScriptLine& line, Result& result);

    void Wait(float seconds);
    void WaitReal(float seconds);
    void WaitFor(const std::string& path, float timeout);
    void Click(const std::string& path);
    void Drag(const std::string& from, const std::string& to, float seconds);
    void Key(const std::string& name);
    void Type(const std::string& path, const std::string& text);
    void Expect(const std::string& path, const std::string& property, const std::string& value);
    void Quit();

    GameObject* RequireActive(const std::string& path, const char* what) const;
    Vector2 PointOf(const std::string& pathOrPoint) const;
    // The screen point of an active object: a rectangle's centre, or a world object's
    // position through the main camera.
    static Vector2 ScreenPointOf(const GameObject* go, const std::string& path);

    StepFunction step_;
    std::ostream* out_;
    std::function<void()> kill_;
    std::map<std::string, Command, std::less<>> commands_;
    bool killed_ = false;
    int stalledFrames_ = 0;
};

}  // namespace engine
